#pragma once

#include <Poco/Any.h>
#include <Poco/JSON/Object.h>
#include <Poco/SharedPtr.h>

#include <map>
#include <string>

namespace nuvcore::transversal {
class IProviderTransversalObject;
}

namespace sliceServer {

// Converts between the in- and out-objects of slice calls and JSON. The
// forms, by the pointer type a Poco::Any holds, and their JSON keys:
//   std::string*                                          "content"
//   std::vector<std::string>*                             "contentList"
//   std::map<std::string, std::string>*                   "contentMap"
//   std::map<std::string, std::vector<std::string>*>*     "contentMap1"
//   std::map<std::string, std::map<std::string, std::string>*>*  "contentMap2"
//   std::map<std::string, Poco::Any>*  (out only)         "contentMap3"
// Maps travel as arrays of one-member objects in ascending key order. Catches
// no exception: a parse error and a non-text value of a "contentMap3" map
// reach the caller. Keeps no state between calls.
class InternalObjectSerializer
{
public:
    // The answers of Serialize and Deserialize, returned as ints.
    enum Result : int
    {
        kConverted = 0,
        kNotConverted = 1,
    };

    // Neither the provider nor the properties are used by the conversions.
    InternalObjectSerializer(nuvcore::transversal::IProviderTransversalObject* provider,
                             const std::map<std::string, std::string>& properties);
    virtual ~InternalObjectSerializer();

    // Writes the out-object into *result under its form's key: kConverted;
    // kNotConverted for no out-object, no result object or a form not listed
    // above.
    int Serialize(Poco::Any* out, Poco::SharedPtr<Poco::JSON::Object> result);
    // *in = a new object (allocated with new, freed through the object
    // registry) described by the params text: kConverted; kConverted with *in
    // untouched for empty params; kNotConverted with *in untouched when no
    // form is described.
    int Deserialize(std::string* params, Poco::Any* in);

private:
    [[maybe_unused]] nuvcore::transversal::IProviderTransversalObject* provider_;
    std::map<std::string, std::string> properties_;
};

} // namespace sliceServer
