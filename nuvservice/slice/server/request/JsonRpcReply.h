#pragma once

#include <Poco/Dynamic/Var.h>
#include <Poco/JSON/Object.h>

#include <string>

namespace sliceServer {

// The JSON text of an object in compact form (no white space), its members in
// ascending order of name.
std::string compactJson(const Poco::JSON::Object& object);

// {"id":"<id>","jsonrpc":"2.0","result":<result>}: byte for byte what
// compactJson writes for an object of these three members (an empty result
// is null), without building the object.
std::string jsonRpcResult(const std::string& id, const Poco::Dynamic::Var& result);

// A request's "id" as the text every reply carries: a string unchanged, a
// number its decimal text, true and false as words, an object or an array
// its JSON text written with `indent`; the empty text for null or a value
// that cannot be converted.
std::string jsonRpcIdText(const Poco::Dynamic::Var& id, unsigned int indent);

// Splits "<name>.<method>" at its dot; false unless the text holds exactly
// one dot (either side may be empty: "ECHO." gives "ECHO" and "").
bool splitMethodName(const std::string& method, std::string* name, std::string* methodName);

} // namespace sliceServer
