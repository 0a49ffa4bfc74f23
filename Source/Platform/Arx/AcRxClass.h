// Run-time class descriptors: AcRxClass, the root AcRxObject, and the
// AcRxDerived template that gives a class its descriptor.
//
// A class joins the family with one line, its base clause, plus its name:
//
//   class AcDbLine : public AcRxDerived<AcDbLine, AcDbCurve> {
//    public:
//     static constexpr const ACHAR* kRxClassName = L"AcDbLine";
//     ...
//
// which gives it `desc()` (its descriptor, registered on first use),
// `isA()`, and `cast()` (null for an object of another class). Further
// descriptors of a class (two kinds kept by one class) are plain AcRxClass
// objects made with a parent; an object's isA() then says which it is.
#pragma once

#include "Arx/AcDbCore.h"
#include "Mfc/CString.h"

class AcRxClass {
 public:
  // A descriptor named `name` derived from `parent` (null for the root). It
  // is registered for acrxFindClass while it lives; a later descriptor of an
  // already registered name is not found by name.
  AcRxClass(const ACHAR* name, const AcRxClass* parent);
  ~AcRxClass();
  AcRxClass(const AcRxClass&) = delete;
  AcRxClass& operator=(const AcRxClass&) = delete;

  const ACHAR* name() const { return m_name.GetString(); }
  const AcRxClass* myParent() const { return m_parent; }
  // True for this descriptor and every descriptor derived from it; false for null.
  bool isDerivedFrom(const AcRxClass* other) const;

 private:
  CString m_name;
  const AcRxClass* m_parent;
};

// The registered descriptor of that name (exact case), or null.
const AcRxClass* acrxFindClass(const ACHAR* name);

// The descriptor of the AcRxDerived class named `name`, made with `parent` on
// the first call for that name. Kept here, not in the template, so that every
// module of the process (the host, its libraries, this one) sees the same
// descriptor of a class whatever the visibility it was compiled with.
const AcRxClass* acrxDerivedClass(const ACHAR* name, const AcRxClass* parent);

class AcRxObject {
 public:
  static constexpr const ACHAR* kRxClassName = L"AcRxObject";
  static const AcRxClass* desc();
  static AcRxObject* cast(AcRxObject* obj) { return obj; }
  static const AcRxObject* cast(const AcRxObject* obj) { return obj; }

  AcRxObject() = default;
  virtual ~AcRxObject() = default;

  virtual const AcRxClass* isA() const { return desc(); }
  // True when the object's class is `cls` or derived from it.
  bool isKindOf(const AcRxClass* cls) const { return isA()->isDerivedFrom(cls); }
};

template <class Self, class Base>
class AcRxDerived : public Base {
 public:
  using Base::Base;

  static const AcRxClass* desc() {
    static const AcRxClass* const cls = acrxDerivedClass(Self::kRxClassName, Base::desc());
    return cls;
  }
  // The object as this class, or null when it is of another class or null.
  static Self* cast(AcRxObject* obj) {
    return obj && obj->isKindOf(desc()) ? static_cast<Self*>(obj) : nullptr;
  }
  static const Self* cast(const AcRxObject* obj) {
    return obj && obj->isKindOf(desc()) ? static_cast<const Self*>(obj) : nullptr;
  }
  const AcRxClass* isA() const override { return desc(); }
};
