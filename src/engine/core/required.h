#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine {

/// A field that the scene must fill in. `id` stays zero until it has.
struct RequiredField {
    const std::uint32_t* id;
    const std::type_info* type;
};

namespace detail {
/// Non-null while a component is being constructed.
inline std::vector<RequiredField>* requiredFieldCollector = nullptr;
}  // namespace detail

/// Called by the constructors of wires, assets and templates. That is how a component's fields come to be checked at
/// load without the component listing them a second time.
inline void noteRequiredField(const std::uint32_t& id, const std::type_info& type) {
    if (detail::requiredFieldCollector) detail::requiredFieldCollector->push_back({&id, &type});
}

}  // namespace engine
