#include "platform/Persistent.h"

#include <map>
#include <string>

namespace {

// Built on first use, so that registrars of every translation unit may run in any order.
std::map<std::string, const PersistentClass*, std::less<>>& Registry() {
  static std::map<std::string, const PersistentClass*, std::less<>> registry;
  return registry;
}

}  // namespace

PersistentClass::PersistentClass(const char* name, std::uint16_t schema, const PersistentClass* base,
                                 Factory create)
    : m_name(name), m_schema(schema), m_base(base), m_create(create) {}

bool PersistentClass::IsDerivedFrom(const PersistentClass& other) const {
  for (const PersistentClass* c = this; c; c = c->m_base) {
    if (c == &other) return true;
  }
  return false;
}

const PersistentClass* PersistentClass::Find(std::string_view name) {
  const auto& registry = Registry();
  const auto it = registry.find(name);
  return it == registry.end() ? nullptr : it->second;
}

PersistentClass::Registrar::Registrar(const PersistentClass& cls) {
  // The first class of a name stays; a second one would make documents ambiguous.
  Registry().emplace(cls.GetName(), &cls);
}

const PersistentClass& Persistent::StaticClass() {
  static const PersistentClass info("Persistent", kPersistentSchema, nullptr, nullptr);
  return info;
}

const PersistentClass& Persistent::GetPersistentClass() const { return StaticClass(); }
