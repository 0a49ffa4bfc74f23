// The environment's folders, named objects and registered ids.
#include <map>

#include "Arx/AcDbDictionary.h"
#include "Vo/AcadBase.h"

namespace {

// Keeps two process-wide stores, the folder texts behind the environment object and a map from
// object ids to registered values, each made on first use. Folders are normalised when set, so
// their getters just copy out what is held. The map is swept of invalid ids each time it is
// fetched. Adding a named object uses neither store and works on the database's dictionary.
struct Folders {
  CString userData;
  CString install;
  CString project;
  CString currentProject;
};

Folders& Settings() {
  static Folders folders;
  return folders;
}

// A non-empty folder ends in exactly one "\" added or turned from "/".
CString FolderText(const CString& folder) {
  CString text(folder);
  if (text.IsEmpty()) return text;
  // Only the last character is changed, so "C:/Data/" becomes "C:/Data\". The text must not be
  // empty here.
  const wchar_t last = text[text.GetLength() - 1];
  if (last == L'/') text.SetAt(text.GetLength() - 1, L'\\');
  else if (last != L'\\') text += L'\\';
  return text;
}

// Registered values by id; entries of objects that are gone are dropped on use.
std::map<AcDbObjectId, CString>& Registry() {
  static std::map<AcDbObjectId, CString> registry;
  for (auto it = registry.begin(); it != registry.end();) {
    // erase returns the next iterator, which keeps the loop valid once the current entry is gone.
    it = it->first.isValid() ? std::next(it) : registry.erase(it);
  }
  return registry;
}

}  // namespace

namespace vplat {

void SetEnvironmentFolders(const CString& userDataFolder, const CString& installFolder,
                           const CString& projectFolder) {
  Settings().userData = FolderText(userDataFolder);
  Settings().install = FolderText(installFolder);
  Settings().project = FolderText(projectFolder);
}

void SetCurrentProjectFolder(const CString& folder) { Settings().currentProject = FolderText(folder); }

}  // namespace vplat

namespace VoAcadBase {

CString CAcadEnvironment::GetUserDataFolder() const { return Settings().userData; }
CString CAcadEnvironment::GetInstallFolder() const { return Settings().install; }
CString CAcadEnvironment::GetProjectFolder() const { return Settings().project; }

const CAcadEnvironment& GetEnvironment() {
  static const CAcadEnvironment environment;
  return environment;
}

CString GetProjectFolder() { return Settings().currentProject; }

Acad::ErrorStatus AddNamedObject(AcDbDatabase* db, const ACHAR* name, AcDbObject* obj, AcDbObjectId& id) {
  if (!db) return Acad::eNoDatabase;
  if (!obj) return Acad::eNullObjectPointer;
  if (!name || !*name) return Acad::eInvalidInput;
  if (obj->database()) return Acad::eAlreadyInDb;
  AcDbDictionary* nod = nullptr;
  if (Acad::ErrorStatus es = acdbOpenObject(nod, db->namedObjectsDictionaryId(), AcDb::kForWrite)) return es;
  // setAt would replace an entry of the same name, so a taken name has to be caught first.
  Acad::ErrorStatus es = nod->has(name) ? Acad::eDuplicateKey : nod->setAt(name, obj, id);
  // Closed on either outcome, since a dictionary left open for write would block later opens.
  nod->close();
  return es;
}

Acad::ErrorStatus RegisterObjectId(const AcDbObjectId& id, const CString& value) {
  // The next sweep would drop an invalid id anyway.
  if (!id.isValid()) return Acad::eUnknownHandle;
  Registry()[id] = value;
  return Acad::eOk;
}

bool GetRegisteredValue(const AcDbObjectId& id, CString& value) {
  // Fetched once, because each fetch walks the whole map.
  auto& registry = Registry();
  auto it = registry.find(id);
  if (it == registry.end()) return false;
  value = it->second;
  return true;
}

bool FindRegisteredObjectId(AcDbDatabase* db, const CString& value, AcDbObjectId& id) {
  if (!db) return false;
  for (const auto& [registered, text] : Registry()) {
    // Ids of several databases share the map, so the serial number limits the search to those of
    // db.
    if (registered.databaseSerial() == db->serialNumber() && text == value) {
      id = registered;
      return true;
    }
  }
  return false;
}

}  // namespace VoAcadBase
