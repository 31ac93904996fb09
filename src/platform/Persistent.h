#pragma once

#include <cstdint>
#include <string_view>

class Archive;
class Persistent;

// How a record class joins the document archive:
//
//   // DSchicht.h
//   class DSchicht : public Persistent {
//     ZAVI_PERSISTENT(DSchicht)
//    public:
//     DSchicht();                               // default-creatable: read by class name
//     void Serialize(Archive& ar) override;     // fields in stored order, both directions
//     std::string Name;
//     double Dicke = 0;
//   };
//
//   // DSchicht.cpp
//   ZAVI_REGISTER_PERSISTENT(DSchicht)
//   void DSchicht::Serialize(Archive& ar) { ar.Serialize(Name); ar.Serialize(Dicke); }
//
// A list of such records is an OwnedArray<DSchicht> (model/OwnedArray.h); its Serialize writes
// each record with its class header or class tag through Archive::WriteObject and reads it back
// through Archive::ReadObject, which creates the record by its registered name.

// The run-time description of a persistent class: its stored name, its schema, the persistent
// class it derives from and how to create a default instance.
class PersistentClass {
 public:
  using Factory = Persistent* (*)();

  PersistentClass(const char* name, std::uint16_t schema, const PersistentClass* base, Factory create);
  PersistentClass(const PersistentClass&) = delete;
  PersistentClass& operator=(const PersistentClass&) = delete;

  const char* GetName() const { return m_name; }
  std::uint16_t GetSchema() const { return m_schema; }
  const PersistentClass* GetBase() const { return m_base; }
  bool IsCreatable() const { return m_create != nullptr; }
  // A new default instance, owned by the caller; nullptr for an abstract class.
  Persistent* Create() const { return m_create ? m_create() : nullptr; }
  bool IsDerivedFrom(const PersistentClass& other) const;

  // The registered class of that exact name, or nullptr.
  static const PersistentClass* Find(std::string_view name);

  // Enters a class into the registry by its name (once per name).
  struct Registrar {
    explicit Registrar(const PersistentClass& cls);
  };

 private:
  const char* m_name;
  std::uint16_t m_schema;
  const PersistentClass* m_base;
  Factory m_create;
};

// Base of every record that is written as an archive object (with class header or class tag).
class Persistent {
 public:
  virtual ~Persistent() = default;
  virtual void Serialize(Archive& ar) = 0;
  virtual const PersistentClass& GetPersistentClass() const;
  static const PersistentClass& StaticClass();

  const char* GetClassName() const { return GetPersistentClass().GetName(); }
  bool IsKindOf(const PersistentClass& cls) const { return GetPersistentClass().IsDerivedFrom(cls); }

 protected:
  Persistent() = default;
  Persistent(const Persistent&) = default;
  Persistent& operator=(const Persistent&) = default;
};

// Every model class is stored with schema 1.
inline constexpr std::uint16_t kPersistentSchema = 1;

// In the class body: declares the class's run-time description. Leaves the access public.
#define ZAVI_PERSISTENT(Class)                 \
 public:                                       \
  static const PersistentClass& StaticClass(); \
  const PersistentClass& GetPersistentClass() const override;

// In the class's source file: defines the description and registers the class by its name.
#define ZAVI_REGISTER_PERSISTENT(Class) ZAVI_REGISTER_PERSISTENT_BASE(Class, Persistent)

// The same for a class that derives from another persistent class.
#define ZAVI_REGISTER_PERSISTENT_BASE(Class, Base)                                     \
  const PersistentClass& Class::StaticClass() {                                        \
    static const PersistentClass info(#Class, kPersistentSchema, &Base::StaticClass(), \
                                      []() -> Persistent* { return new Class; });      \
    return info;                                                                       \
  }                                                                                    \
  const PersistentClass& Class::GetPersistentClass() const { return StaticClass(); }   \
  namespace {                                                                          \
  const PersistentClass::Registrar zaviRegistrar_##Class(Class::StaticClass());        \
  }
