#pragma once

#include <memory>
#include <string>
#include <vector>

// Access to the computer's own PC/SC smart-card readers. On this platform the
// smart cards are encoded through the printer's own encoder commands: no
// reader is ever looked for or opened, and the answers are fixed. Create one
// object per attempt, where it is used; any thread, objects share nothing.
class PortablePCSC
{
public:
    using ReaderList = std::vector<std::string>;

    // The readers a test puts in place of the computer's (none on this
    // platform): their names, and whether a card opens in the named one.
    class TestReaders
    {
    public:
        virtual ~TestReaders() = default;
        virtual ReaderList names() = 0;
        virtual bool connect(const std::string& readerName) = 0;
    };

    // The seam for tests: while readers are set, Initialize() answers true and
    // lists their names, and Connect() answers what they say. Null, the
    // default, restores the fixed answers. Thread-safe; the readers are called
    // on the thread of the object that asks.
    static void setReadersForTests(std::shared_ptr<TestReaders> readers);

    PortablePCSC();
    virtual ~PortablePCSC();
    PortablePCSC(const PortablePCSC&) = delete;
    PortablePCSC& operator=(const PortablePCSC&) = delete;

    // Looks for the readers: false, none is looked for (true with test
    // readers, whose names it then lists).
    bool Initialize();
    // The reader names (empty without test readers).
    ReaderList* Readers() { return _readers.get(); }
    ReaderList::iterator FirstReader() { return _readers->begin(); }
    ReaderList::iterator LastReader() { return _readers->end(); }
    std::size_t ReaderCount() const { return _readers->size(); }
    // Connects to the card in reader `readerName`: false, no reader is opened
    // (the test readers' answer while they are set).
    bool Connect(const std::string& readerName);
    // Disconnects, ejecting the card or not: false, nothing is connected.
    bool Disconnect(bool eject);
    // The text of the last failure: empty.
    std::string LastErrorMsg() const;

private:
    std::unique_ptr<ReaderList> _readers;
};
