#pragma once

#include <stdexcept>
#include <string>

namespace nuvemu {

// A printer profile that cannot be read; the message names the source and,
// for a bad line, its number: "cover-open.conf:7: unknown key \"cgf\"".
class ProfileError : public std::runtime_error
{
public:
    ProfileError(const std::string& source, int line, const std::string& message);

    int line() const { return line_; } // 0 when the error is not about one line

private:
    int line_;
};

} // namespace nuvemu
