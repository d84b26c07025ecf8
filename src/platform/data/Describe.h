#pragma once

namespace Platform {

/// Declared here for headers, which only name it; a `Describe` body includes "platform/data/Fields.h".
template <class T>
class Fields;

} // namespace Platform
