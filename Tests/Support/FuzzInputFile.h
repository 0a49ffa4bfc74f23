// A per-process temporary file holding the current fuzz input, for readers
// that take a path; removed when the process exits. Header-only, as the fuzz
// programs link only the library.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "Mfc/CString.h"

namespace vtest {

class FuzzInputFile {
 public:
  explicit FuzzInputFile(const char* name)
      : m_native("/tmp/" + std::string(name) + "_" + std::to_string(::getpid()) + ".tmp") {}
  ~FuzzInputFile() { std::remove(m_native.c_str()); }
  FuzzInputFile(const FuzzInputFile&) = delete;
  FuzzInputFile& operator=(const FuzzInputFile&) = delete;

  // Replaces the file's content; returns its path as the system writes paths.
  CString Write(const unsigned char* data, size_t size) const {
    std::ofstream(m_native, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return CString(m_native.c_str());
  }

 private:
  std::string m_native;
};

}  // namespace vtest
