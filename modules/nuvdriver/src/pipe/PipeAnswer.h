#pragma once

namespace driver::util::pipe {

class PipeAnswer
{
public:
    // The service's JSON-RPC answer to the request `what`: *succeeded when
    // its result starts with the member content, *canceled when its error
    // code is 1705 (job cancelled). False for a null or empty answer.
    static bool evaluate(char* answer, unsigned long length, bool* succeeded, bool* canceled, char* what);
    // True when the answer's "error" object carries the code 1705.
    static bool isCancelError(const char* answer, unsigned long length);
};

} // namespace driver::util::pipe
