/*
 * Lets a local client steer the emulated printer through a Unix stream socket, one text command
 * per line and one reply line for each. A background thread accepts a connection, collects bytes
 * until a newline, and passes the line to execute, which works on the Printer and answers with
 * "ok" or "error". Clients are served one after another. A stop flag and a wake pipe are shared
 * between that thread and whoever stops the channel, so a blocked poll can be ended. The
 * descriptors must outlive the thread, which is why shutdown joins it before closing them.
 */
#include "nuvemu/ControlChannel.h"

#include "nuvemu/Printer.h"
#include "nuvemu/StatusFlags.h"

#include "TextUtil.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <system_error>
#include <unistd.h>

namespace nuvemu {

namespace {

// 365 days, or 31,536,000,000 milliseconds. The ull suffix makes the whole product 64 bits wide,
// as it would overflow a 32-bit int.
constexpr std::uint64_t kMaxAdvanceMs = 365ull * 24 * 3600 * 1000;
// Small enough that the later casts of card and ribbon counts to int lose nothing.
constexpr std::uint64_t kMaxCards = 1000000;
constexpr std::uint64_t kMaxRibbonType = 9999;

std::string counters(const PrinterState& s)
{
    const JobState& j = s.job;
    // A summary without a "count" entry shows as "-", which keeps the field in the reply instead
    // of leaving it blank.
    auto left = [](const std::string& summary) {
        const std::string count = text::counter(summary, "count");
        return count.empty() ? std::string("-") : count;
    };
    std::string panels;
    for (const auto& [letter, count] : j.panels) {
        // The comma goes before every entry but the first, giving for example "A:2,B:1". With no
        // panels the reply ends in "panels=".
        panels += (panels.empty() ? "" : ",") + std::string(1, letter) + ":" + std::to_string(count);
    }
    return "ok fed=" + std::to_string(j.cardsFed) + " delivered=" + std::to_string(j.cardsDelivered) +
           " spoiled=" + std::to_string(j.cardsSpoiled) + " held=" + std::to_string(j.cardsHeld) +
           " faces=" + std::to_string(j.facesPrinted) + " feeder=" + std::to_string(j.feederCards) +
           " hopper=" + std::to_string(j.hopperCards) + " ribbon=" + left(s.ribbonInfo) +
           " film=" + left(s.filmInfo) + " panels=" + panels;
}

// "\r", "\n" and "\\" of a reply given on the control line.
std::string unescape(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both characters of a known pair are consumed together, so two backslashes followed by n
        // yield one backslash and a plain n, not a line feed. An unknown pair or a lone backslash
        // at the end is kept as written.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'r' || next == 'n' || next == '\\') {
                out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace

// Tries the verbs in turn and returns from the first that matches. Several tests include the
// argument count, so a known verb with the wrong number of words can fall through to the unknown
// command error at the end.
std::string ControlChannel::execute(Printer& printer, std::string_view line)
{
    line = text::trim(line);
    const std::size_t space = line.find(' ');
    // Without a space, the position is npos and substr takes the whole line as the verb.
    const std::string_view verb = line.substr(0, space);
    const std::string_view rest =
        space == std::string_view::npos ? std::string_view() : text::trim(line.substr(space));
    const std::vector<std::string_view> args = text::words(rest);
    // A missing argument and an unreadable or too large one both give an empty optional, so
    // callers need a single test. Only the upper bound is checked here.
    auto number = [&](std::size_t i, std::uint64_t max) {
        return i < args.size() ? text::decimal(args[i], max) : std::nullopt;
    };

    if ((verb == "raise" || verb == "clear") && args.size() == 1) {
        const std::string name(args[0]);
        if (!StatusFlags::find(name)) {
            return "error unknown flag " + name;
        }
        if (verb == "raise") {
            printer.raiseFlag(name);
            return "ok";
        }
        return printer.clearFlag(name) ? "ok" : "error " + name + " latches until the clear command";
    }
    if (verb == "cover" && args.size() == 1 && (args[0] == "open" || args[0] == "close")) {
        args[0] == "open" ? printer.openCover() : printer.closeCover();
        return "ok";
    }
    if (verb == "press" && args.size() == 1) {
        return printer.pressButton(std::string(args[0])) ? "ok" : "error press needs OK, RETRY or CANCEL";
    }
    if (verb == "fault") {
        if (rest == "clear") {
            printer.clearFaults();
            return "ok";
        }
        // The prefixes are cut from the text in order: first "always", then "on" with its command.
        // "always on X rest" leaves command "X" and spec "rest" for Fault::parse.
        std::string_view spec = rest;
        const bool always = !args.empty() && args[0] == "always";
        if (always) {
            spec = text::trim(spec.substr(args[0].size()));
        }
        // "on <command>": only the exchanges that carry that command.
        std::string command;
        const std::vector<std::string_view> words = text::words(spec);
        if (words.size() >= 2 && words[0] == "on") {
            command = std::string(words[1]);
            spec = text::trim(spec.substr(spec.find(words[1]) + words[1].size()));
        }
        std::string error;
        const auto fault = Fault::parse(spec, &error);
        if (!fault) {
            return "error " + error;
        }
        // "always" is tested first because it may come with or without a command; an empty command
        // is passed on when none was named.
        if (always) {
            printer.faultAlways(*fault, command);
        } else if (!command.empty()) {
            printer.faultOn(command, *fault);
        } else {
            printer.faultNext(*fault);
        }
        return "ok";
    }
    if (verb == "reply" && rest == "reset") {
        printer.resetCommands();
        return "ok";
    }
    // "reply reset" is handled above, so this branch needs a command and a text. The text may
    // contain spaces, as everything after the first word is taken. Line breaks have to be escaped,
    // because a real newline would end the control line.
    if (verb == "reply" && args.size() >= 2) {
        const std::string_view reply = text::trim(rest.substr(args[0].size()));
        printer.setReply(std::string(args[0]), unescape(reply));
        return "ok";
    }
    if (verb == "advance" && args.size() == 1) {
        const auto ms = number(0, kMaxAdvanceMs);
        if (!ms) {
            return "error advance needs milliseconds";
        }
        printer.advanceClock(std::chrono::milliseconds(*ms));
        return "ok";
    }
    if (verb == "schedule") {
        std::string error;
        const auto condition = Condition::parse(rest, &error);
        if (!condition) {
            return "error " + error;
        }
        printer.schedule(*condition);
        return "ok";
    }
    if (verb == "cards" && args.size() == 2) {
        const auto feeder = number(0, kMaxCards);
        const auto hopper = number(1, kMaxCards);
        if (!feeder || !hopper) {
            return "error cards needs two counts";
        }
        printer.loadCards(static_cast<int>(*feeder), static_cast<int>(*hopper));
        return "ok";
    }
    if (verb == "ribbon" && args.size() == 2 && args[0] == "type") {
        // The ribbon's type code as the ribbon summary reports it ("type: <n>").
        const auto type = number(1, kMaxRibbonType);
        if (!type) {
            return "error ribbon type needs a type code";
        }
        printer.update(
            [&](PrinterState& s) { text::setCounter(s.ribbonInfo, "type", static_cast<long long>(*type)); });
        return "ok";
    }
    if (verb == "ribbon" && args.size() == 1) {
        const auto left = number(0, kMaxCards);
        if (!left) {
            return "error ribbon needs a count";
        }
        printer.changeRibbon(static_cast<int>(*left));
        return "ok";
    }
    if (verb == "power") {
        if (args.size() != 1 || (args[0] != "off" && args[0] != "on")) {
            return "error power needs off or on";
        }
        printer.setPowered(args[0] == "on");
        return "ok";
    }
    if (verb == "link") {
        if (args.size() != 1 || (args[0] != "down" && args[0] != "up")) {
            return "error link needs down or up";
        }
        printer.setLinkUp(args[0] == "up");
        return "ok";
    }
    if (verb == "module") {
        const auto module = number(1, 2);
        const std::string_view action = args.empty() ? std::string_view() : args[0];
        // Zero passes number(), which has no lower bound, so it is refused here. The action comes
        // first and the module second, as in "fit 2".
        if (args.size() != 2 || !module || *module < 1 ||
            (action != "fit" && action != "remove" && action != "card" && action != "jam")) {
            return "error module needs fit, remove, card or jam and the module 1 or 2";
        }
        const int n = static_cast<int>(*module);
        if (action == "fit" || action == "remove") {
            printer.fitModule(n, action == "fit");
            return "ok";
        }
        return printer.insertModuleCard(n, action == "jam")
                   ? "ok"
                   : "error module " + std::to_string(n) + " is not fitted or already holds a card";
    }
    if (verb == "counters" && args.empty()) {
        return counters(printer.state());
    }
    if (verb == "ledger" && args.empty()) {
        // Copied into a local so the loop does not depend on how long the result of state() lives.
        const std::vector<CardRecord> ledger = printer.state().job.ledger;
        std::string out = "ok " + std::to_string(ledger.size());
        for (const CardRecord& c : ledger) {
            out += " " + std::to_string(c.number) + ":" + c.source + ":" + c.front + ":" + c.back + ":" +
                   c.outcome;
            // Only the track keys are listed, run together without a separator: keys 1 and 3 add
            // ":13". A card without tracks gets no such field.
            if (!c.tracks.empty()) {
                out += ":";
                for (const auto& track : c.tracks) {
                    out += std::to_string(track.first);
                }
            }
        }
        return out;
    }
    if (verb == "flags" && args.empty()) {
        std::string out = "ok";
        for (const std::string& name : StatusFlags::raised(printer.state().status)) {
            out += " " + name;
        }
        return out;
    }
    return "error unknown command \"" + std::string(line) + "\"";
}

// Acquires the socket and the pipe, binds, listens and only then starts the thread. A constructor
// that throws gets no destructor call, so each failing step closes what was opened before it.
ControlChannel::ControlChannel(Printer& printer, std::string path) : printer_(printer), path_(std::move(path))
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must be shorter than sun_path, leaving room for the terminating zero that the
    // zeroed address already holds.
    if (path_.empty() || path_.size() >= sizeof address.sun_path) {
        throw std::system_error(ENAMETOOLONG, std::generic_category(),
                                "nuvemu: control socket path " + path_);
    }
    path_.copy(address.sun_path, path_.size());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        if (listenFd_ >= 0) {
            ::close(listenFd_);
        }
        throw std::system_error(error, std::generic_category(), "nuvemu: control socket");
    }
    ::unlink(path_.c_str());
    // Binding fails if the path already exists, hence the unlink just before; a leftover socket
    // file would otherwise block a new start.
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 4) != 0) {
        const int error = errno;
        ::close(listenFd_);
        ::close(wake_[0]);
        ::close(wake_[1]);
        throw std::system_error(error, std::generic_category(), "nuvemu: control socket " + path_);
    }
    // Started last, since serve uses the listening socket and the pipe at once.
    thread_ = std::thread(&ControlChannel::serve, this);
}

ControlChannel::~ControlChannel()
{
    // Joins the thread first; the pipe ends can then be closed because nothing polls them any
    // more.
    stop();
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void ControlChannel::stop()
{
    // The exchange lets just the first call write the wake byte. The flag is set before the write,
    // so a thread woken by the byte sees it.
    if (!stopping_.exchange(true)) {
        const char byte = 1;
        while (::write(wake_[1], &byte, 1) < 0 && errno == EINTR) {
        }
    }
    if (thread_.joinable()) {
        // The join comes before the socket is closed, because serve may still be polling or
        // accepting on it.
        thread_.join();
    }
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        // Marks the socket as closed, so a later call, such as the one from the destructor, skips
        // this block.
        listenFd_ = -1;
        ::unlink(path_.c_str());
    }
}

void ControlChannel::serve()
{
    while (!stopping_) {
        // The wake byte is never read, so the pipe stays readable. A stop that arrives between the
        // loop test and poll therefore still ends the wait. With revents preset to 0, an
        // interrupted poll simply leads to another round.
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            return;
        }
        if (stopping_) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0) {
                // Runs the conversation on this same thread, so further clients wait in the listen
                // queue until it ends.
                converse(fd);
                ::close(fd);
            }
        }
    }
}

void ControlChannel::converse(int fd)
{
    std::string pending;
    char buffer[1024];
    while (!stopping_) {
        // Buffered lines are answered before more is read, so several commands arriving in one
        // packet get their replies in order.
        const std::size_t end = pending.find('\n');
        if (end != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (text::trim(line) == "quit") {
                return;
            }
            const std::string reply = execute(printer_, line) + "\n";
            // MSG_NOSIGNAL turns a vanished client into an error return instead of a SIGPIPE that
            // could end the process. A partial send also closes the conversation.
            if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(reply.size())) {
                return;
            }
            continue;
        }
        // Reached only when pending holds no newline, so this bounds an unfinished line and keeps
        // a client from growing the buffer endlessly.
        if (pending.size() > kMaxLine) {
            return;
        }
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) {
            return;
        }
        // POLLHUP is let through so that recv can report the end of the connection.
        if (stopping_ || !(fds[0].revents & (POLLIN | POLLHUP))) {
            continue;
        }
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        // Zero means the client closed its side; an unfinished line left in pending is dropped
        // without being executed.
        if (n <= 0) {
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

} // namespace nuvemu
