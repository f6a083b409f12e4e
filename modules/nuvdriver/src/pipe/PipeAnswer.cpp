/*
 * Sorts a service's answer into success, cancellation or other failure by searching its text, not
 * by building a JSON tree. evaluate tries the success pattern first and calls isCancelError only
 * without it, so an answer holding both counts as a success. The verdict goes out through the flag
 * pointers; the return value just tells whether there was an answer.
 */
#include "pipe/PipeAnswer.h"

#include "log/NuvLog.h"

#include <cctype>
#include <string>
#include <string_view>

namespace driver::util::pipe {

namespace {

size_t skipSpaces(std::string_view text, size_t at)
{
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    return at;
}

} // namespace

bool PipeAnswer::isCancelError(const char* answer, unsigned long length)
{
    const std::string_view text(answer, length);
    size_t error = text.find("\"error\"");
    if (error == std::string_view::npos) {
        return false;
    }
    // The code member of the error object, not any 1705 in the answer (a request id, a message).
    for (size_t at = text.find("\"code\"", error); at != std::string_view::npos;
         at = text.find("\"code\"", at + 1)) {
        size_t colon = skipSpaces(text, at + 6);
        if (colon >= text.size() || text[colon] != ':') {
            continue;
        }
        size_t value = skipSpaces(text, colon + 1);
        // In 17050 the first four characters match, but the digit after them rejects the code.
        if (text.substr(value, 4) == "1705" &&
            (value + 4 == text.size() || !std::isdigit(static_cast<unsigned char>(text[value + 4])))) {
            return true;
        }
    }
    return false;
}

bool PipeAnswer::evaluate(char* answer, unsigned long length, bool* succeeded, bool* canceled, char* what)
{
    const char* name = what != nullptr ? what : "";
    if (succeeded != nullptr) {
        *succeeded = false;
    }
    if (answer == nullptr || length == 0) {
        NuvLog::print(LOG_DEBUG_T, "[PipeAnswer::evaluate] [%s Failed]", name);
        return false;
    }
    // With either pointer null nothing is classified, yet the call gives true. *canceled is never
    // reset here, so callers clear it first.
    if (succeeded != nullptr && canceled != nullptr) {
        // The copy adds the final zero that %s needs; the answer itself comes only with a length.
        const std::string text(answer, length);
        if (text.find("\"result\":{\"content\":") != std::string::npos) {
            NuvLog::print(LOG_DEBUG_T, "[PipeAnswer::evaluate] [%s succeed]", name);
            *succeeded = true;
        } else if (isCancelError(answer, length)) {
            NuvLog::print(LOG_DEBUG_T, "[PipeAnswer::evaluate] [%s Failed] [Job Canceled]", name);
            *canceled = true;
        } else {
            NuvLog::print(LOG_DEBUG_T, "[PipeAnswer::evaluate] [%s Failed] [Received message: %s]", name,
                          text.c_str());
        }
    }
    return true;
}

} // namespace driver::util::pipe
