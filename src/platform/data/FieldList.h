#pragma once

#include "platform/base/Math.h"
#include "platform/data/DataNode.h"

#include <functional>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

class Owner;

/// What reading needs beyond the text, and what it leaves to be done afterwards.
struct ReadContext {
    /// A handle to an object or component, to be filled when the whole tree of objects exists.
    struct Link {
        std::string path;
        const std::type_info* type;
        /// Stores the candidate if it is of the wanted type, and says whether it was.
        std::function<bool(Owner&)> bind;
        Origin origin;
    };

    std::vector<Link> links;
    /// Every asset that was named, so that a template can keep them loaded.
    std::vector<std::shared_ptr<const void>> assets;
    /// Where the text that is being read stands.
    Origin origin;
};

/// One field of a described type. `object` points to that type; reading with none only checks the data.
struct Field {
    std::string_view name;
    std::function<Status(void* object, std::string_view text, ReadContext&)> readText;
    /// Reads all the child elements that bear the field's name.
    std::function<Status(void* object, const std::vector<const DataNode*>& elements, ReadContext&)> readElements;
    /// Present for the fields that an animation can drive.
    std::function<Vector4(const void* object)> getNumbers;
    std::function<void(void* object, Vector4 numbers)> setNumbers;
    /// Present for the methods that an animation event can call.
    std::function<void(void* object)> invoke;
    bool isRequired = false;
};

/// The fields of one type, in the order in which it lists them, which is also the order in which they are read.
class FieldList {
public:
    const std::vector<Field>& All() const { return fields; }
    const Field* Find(std::string_view name) const;
    /// Indexes the names once the list is whole, for `Find`. A list that was never indexed searches them in turn.
    void Index();

    /// Fills `object` from the node's attributes and child elements. Anything that names no field is an error.
    Status Read(void* object, const DataNode& node, ReadContext& context) const;
    /// Reads the attributes alone, for a node whose children mean something else.
    Status ReadAttributes(void* object, const DataNode& node, ReadContext& context) const;

protected:
    void AddInherited(const FieldList& base, void* (*toBase)(void*));

    std::vector<Field> fields;
    std::vector<std::function<Status(const void* object)>> rules;

private:
    Status ReadChildren(void* object, const DataNode& node, ReadContext& context) const;

    /// Places in `fields`; of two fields with one name, the first listed. Empty until indexed.
    std::unordered_map<std::string_view, std::uint32_t> byName;
};

} // namespace Platform
