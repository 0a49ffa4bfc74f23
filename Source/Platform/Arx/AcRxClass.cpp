// Run-time class descriptors and their registry.
#include "Arx/AcRxClass.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

// Descriptors by name; the first one of a name wins.
std::map<std::wstring, const AcRxClass*>& Registry() {
  // A local static is built on first use, so a descriptor constructed during static initialisation
  // in another file can still register here.
  static std::map<std::wstring, const AcRxClass*> registry;
  return registry;
}

}  // namespace

AcRxClass::AcRxClass(const ACHAR* name, const AcRxClass* parent) : m_name(name), m_parent(parent) {
  // emplace leaves an existing entry untouched, so a second descriptor of the same name exists but
  // stays out of the registry.
  Registry().emplace(m_name.str(), this);
}

AcRxClass::~AcRxClass() {
  auto it = Registry().find(m_name.str());
  // The pointer check matters for duplicate names: destroying an unregistered second descriptor
  // must not remove the first one's entry.
  if (it != Registry().end() && it->second == this) Registry().erase(it);
}

bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  if (!other) return false;
  for (const AcRxClass* c = this; c; c = c->m_parent) {
    if (c == other) return true;
  }
  return false;
}

const AcRxClass* acrxFindClass(const ACHAR* name) {
  if (!name) return nullptr;
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}

const AcRxClass* acrxDerivedClass(const ACHAR* name, const AcRxClass* parent) {
  Registry();  // made first, so that it outlives the descriptors below
  static std::mutex mutex;
  static std::map<std::wstring, std::unique_ptr<const AcRxClass>> descriptors;
  const std::lock_guard<std::mutex> lock(mutex);
  // A new name yields an empty slot, filled below; later calls return that same descriptor and
  // ignore `parent`. `name` must not be null, since a std::wstring key is built from it.
  std::unique_ptr<const AcRxClass>& slot = descriptors[name];
  if (!slot) slot = std::make_unique<const AcRxClass>(name, parent);
  return slot.get();
}

const AcRxClass* AcRxObject::desc() {
  static const AcRxClass cls(kRxClassName, nullptr);
  return &cls;
}
