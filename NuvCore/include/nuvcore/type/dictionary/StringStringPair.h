#pragma once

#include <string>
#include <utility>

namespace nuvcore::type::dictionary {

// One copied (key, value) pair handed out by a dictionary walk. Owns the pair.
class StringStringPair
{
public:
    explicit StringStringPair(std::pair<std::string, std::string>* pair);
    ~StringStringPair();
    StringStringPair(const StringStringPair&) = delete;
    StringStringPair& operator=(const StringStringPair&) = delete;

    std::string* key();
    std::string* value();

private:
    std::pair<std::string, std::string>* pair_;
};

} // namespace nuvcore::type::dictionary
