#pragma once

#include "platform/data/FieldList.h"

// Data files build on each other (docs/data-files.md):
//
//   use="path"              starts an element from the root of another file and lays its own content over that
//   <Params a="default"/>   declares what a user may pass as attributes; "$a" or "${a}" in a value stands for it
//   <Include use="path"/>   stands for the children of another file's root
//   slot="Name"             on a template's root: the object that takes the children which its users add
namespace Platform {

/// The root of the asset file at `path`, with everything that it uses worked in.
Result<DataNode> LoadDocument(const std::string& path);

/// Works into `node` everything that it uses.
Status ExpandDocument(DataNode& node);

/// Fills `object`, whose fields are `fields`, from the asset file at `path`.
Status ReadDataFile(const std::string& path, const FieldList& fields, void* object);

} // namespace Platform
