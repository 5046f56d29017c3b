#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// "game::UserDataManager" -> "UserDataManager"; used for object names and log lines.
std::string SimpleTypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

}  // namespace engine
