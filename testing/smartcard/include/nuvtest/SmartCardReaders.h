#pragma once

#include <memory>
#include <string>
#include <vector>

namespace nuvtest {

class SmartCardScript;

// While alive, the manager's PC/SC reader access (PortablePCSC) finds these
// readers, in this order, and a card opens in any of them, except at the
// connections the test makes fail; a name not listed opens nothing. The
// fixed answers come back when it is destroyed. One at a time; any thread.
class SmartCardReaders
{
public:
    explicit SmartCardReaders(std::vector<std::string> names);
    ~SmartCardReaders();
    SmartCardReaders(const SmartCardReaders&) = delete;
    SmartCardReaders& operator=(const SmartCardReaders&) = delete;

    // Connection number `number` (from 1, over the double's lifetime) opens
    // no card, whatever the reader.
    void failConnection(int number);
    // The reader names of the connections asked, in order.
    std::vector<std::string> connections() const;

private:
    std::shared_ptr<SmartCardScript> script_;
};

} // namespace nuvtest
