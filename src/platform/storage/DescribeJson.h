#pragma once

namespace Platform {

/// Declared here for headers, which only name it; a `Describe` body includes "platform/storage/JsonFields.h".
template <class T>
class JsonFields;

} // namespace Platform
