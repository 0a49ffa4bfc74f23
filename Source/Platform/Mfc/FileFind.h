// CFileFind: the entries of a folder that match a wildcard pattern.
#pragma once

#include <vector>

#include "Mfc/CString.h"
#include "Win/FileSystem.h"
#include "Win/WinTypes.h"

class CFileFind {
 public:
  CFileFind() = default;
  virtual ~CFileFind() = default;

  // Starts a search for `pattern`: a folder part and a name with '*' and '?'
  // ("dir\\*.*"); null means "*.*" in the current folder. Names match
  // ignoring ASCII case; "*.*" matches every name, also one without a dot,
  // and "." and ".." are found as Windows finds them. TRUE when anything
  // matches. As in MFC, FindNextFile must be called before the first entry
  // can be read. The entries come in name order, "." and ".." first.
  virtual BOOL FindFile(LPCTSTR pattern = nullptr, DWORD flags = 0);
  // Moves to the next entry. Returns FALSE when the entry it moved to is the
  // last one (that entry can still be read) or when there was none left.
  virtual BOOL FindNextFile();
  void Close();

  // Of the current entry; "" / FALSE / 0 before the first FindNextFile.
  CString GetFileName() const;
  // The folder part of the pattern as given, followed by the name.
  CString GetFilePath() const;
  // The name without its extension.
  CString GetFileTitle() const;
  // The folder part of the pattern, with its trailing separator ("" for none).
  CString GetRoot() const { return m_root; }
  ULONGLONG GetLength() const;
  BOOL IsDirectory() const;
  BOOL IsDots() const;

 private:
  const vplat::FolderEntry* Current() const;

  CString m_root;
  std::vector<vplat::FolderEntry> m_found;
  std::size_t m_next = 0;     // index of the entry FindNextFile moves to
  bool m_hasCurrent = false;
};
