/*
 * Speaks the Montaro printers' binary protocol, in which a request is a lead byte, a letter, a
 * four-byte length and perhaps data. The split method cuts the received bytes into requests;
 * decode turns them into frames for display, and respond walks the same requests again to act on
 * them and attach each reply to its frame. Requests read and change the printer's MontaroState,
 * and escape commands go on to JobModel. A restart command with a restart time makes the printer
 * unreachable until that time has passed, which the mutex-guarded backAt_ records.
 */
#include "nuvemu/MontaroProtocol.h"

#include "JobModel.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace nuvemu {

namespace {

// Request and answer bytes are crossed: 1 asks for a reservation and is answered 2, while 2 asks
// for a release and is answered 1.
constexpr char kReserveByte = 1;
constexpr char kReleaseByte = 2;
// What the printer answers after a reservation / a release.
constexpr char kReservedByte = 2;
constexpr char kReleasedByte = 1;

// Tells split where a request ends and respond how to treat it.
enum class Shape
{
    Get,     // no data; the length is what is wanted
    Data,    // `length` data bytes follow the header
    Unknown, // a letter the printer does not know
};

Shape shapeOf(char letter)
{
    switch (letter) {
    case 'T':
    case 'S':
    case 'Y':
    case 'h':
    case 'p':
    case 'n':
    case 'R':
        return Shape::Get;
    case 'B':
    case 'g':
    case 'o':
    case 'm':
    case '=':
    case 'P':
        return Shape::Data;
    default:
        return Shape::Unknown;
    }
}

// The record a get letter reads; empty for any other letter.
std::span<std::uint8_t> recordToGet(char letter, MontaroState& m)
{
    switch (letter) {
    case 'T':
        return m.status;
    case 'S':
        return m.sense;
    case 'Y':
        return m.system;
    case 'h':
        return m.service;
    case 'p':
        return m.ribbonFilmCard;
    case 'n':
        return m.user;
    default:
        return {};
    }
}

// The records that can be written, under other letters than they are read with: 'g' writes what
// 'h' reads, 'o' what 'p' reads, 'm' what 'n' reads.
std::span<std::uint8_t> recordToSet(char letter, MontaroState& m)
{
    switch (letter) {
    case 'g':
        return m.service;
    case 'o':
        return m.ribbonFilmCard;
    case 'm':
        return m.user;
    default:
        return {};
    }
}

// Needs at least four bytes. Each goes through uint8_t first, because a plain char may be signed
// and 0xFF would otherwise spread ones over the higher bits. The bytes 00 00 01 2C give 300.
std::uint32_t be32(std::string_view b)
{
    return (std::uint32_t(std::uint8_t(b[0])) << 24) | (std::uint32_t(std::uint8_t(b[1])) << 16) |
           (std::uint32_t(std::uint8_t(b[2])) << 8) | std::uint32_t(std::uint8_t(b[3]));
}

// The answer to a poll of the laminator: a byte, the length w of the
// laminator's text (0 until it answers), the text.
std::string laminatorAnswer(MontaroState::Laminator& lam)
{
    // The poll is counted before the test, so with answerAtPoll 3 the first two polls get an empty
    // text and the third gets the answer. With answerAtPoll 0 the text stays empty.
    ++lam.polls;
    const bool answered = lam.answerAtPoll > 0 && lam.polls >= lam.answerAtPoll;
    const std::string text = answered ? lam.answer : std::string();
    // claimedLength, when not negative, replaces only the length inside the answer; the header
    // still counts the bytes really sent. A 5-byte text claimed as 300 goes out with header length
    // 8 and w bytes 01 2C.
    const std::size_t w =
        answered && lam.claimedLength >= 0 ? static_cast<std::size_t>(lam.claimedLength) : text.size();
    std::string out = MontaroProtocol::header('R', static_cast<std::uint32_t>(3 + text.size()));
    out.push_back('\0');
    out.push_back(static_cast<char>((w >> 8) & 0xFF));
    out.push_back(static_cast<char>(w & 0xFF));
    return out + text;
}

bool isRestart(std::string_view command)
{
    return command == "@2." || command == "@2,1.";
}

} // namespace

// Writes the length with the highest byte first, the order be32 reads: 300 becomes 00 00 01 2C.
std::string MontaroProtocol::header(char letter, std::uint32_t length)
{
    std::string out(kHeaderSize, '\0');
    out[0] = kLead;
    out[1] = letter;
    out[2] = static_cast<char>((length >> 24) & 0xFF);
    out[3] = static_cast<char>((length >> 16) & 0xFF);
    out[4] = static_cast<char>((length >> 8) & 0xFF);
    out[5] = static_cast<char>(length & 0xFF);
    return out;
}

// The requests hold views into the caller's bytes, which must outlive them. A 6-byte 'T' request
// followed by a 'P' with three data bytes moves pos from 0 to 6 to 15. Cutting stops at the first
// incomplete request, since the start of the next one is unknown.
std::vector<MontaroProtocol::Request> MontaroProtocol::split(std::string_view request)
{
    std::vector<Request> requests;
    std::size_t pos = 0;
    while (pos < request.size()) {
        const std::string_view rest = request.substr(pos);
        Request r;
        r.bytes = rest;
        if (rest[0] != kLead) {
            requests.push_back(r); // not a request: nothing to answer
            break;
        }
        if (rest.size() >= 2) {
            r.hasLetter = true;
            r.letter = rest[1];
        }
        // A cut-off header still yields a request, left incomplete, with its letter if that
        // arrived.
        if (rest.size() < kHeaderSize) {
            r.data = {};
            requests.push_back(r);
            break;
        }
        r.length = be32(rest.substr(2, 4));
        const std::string_view after = rest.substr(kHeaderSize);
        switch (shapeOf(r.letter)) {
        // The length of a get names how much is wanted back, so the next request starts right
        // behind the header.
        case Shape::Get:
            r.complete = true;
            r.bytes = rest.substr(0, kHeaderSize);
            break;
        case Shape::Data:
            // Compared before anything is taken: a lying length asks for nothing.
            if (after.size() < r.length) {
                r.data = after;
            } else {
                r.complete = true;
                r.data = after.substr(0, r.length);
                r.bytes = rest.substr(0, kHeaderSize + r.length);
            }
            break;
        case Shape::Unknown:
            // With an unknown letter the meaning of the length is unknown too, so the request
            // takes all the remaining bytes and is the last one.
            r.complete = true;
            r.data = after;
            break;
        }
        requests.push_back(r);
        if (!r.complete) {
            break;
        }
        pos += r.bytes.size();
    }
    return requests;
}

// The caller must hold mutex_: a passed restart time is cleared here, at the next question, and
// not by a timer.
bool MontaroProtocol::restartingNow() const
{
    if (backAt_ && clock().passed(*backAt_)) {
        backAt_.reset();
    }
    return backAt_.has_value();
}

bool MontaroProtocol::restarting() const
{
    std::lock_guard lock(mutex_);
    return restartingNow();
}

bool MontaroProtocol::accepts(std::string_view request) const
{
    std::lock_guard lock(mutex_);
    // During a restart every request is accepted, even an empty one or one without the lead byte;
    // respond then gives it an empty answer.
    return restartingNow() || (!request.empty() && request[0] == kLead);
}

// A request becomes a Command frame holding just the letter, plus a Data frame if data arrived.
// Respond finds its frames by that one-letter form, so a change here has to be matched there.
std::vector<Frame> MontaroProtocol::decode(std::string_view request) const
{
    std::vector<Frame> frames;
    for (const Request& r : split(request)) {
        if (!r.hasLetter) {
            frames.push_back(Frame{Frame::Kind::Data, std::string(r.bytes), false, {}});
            continue;
        }
        frames.push_back(Frame{Frame::Kind::Command, std::string(1, r.letter), r.complete, {}});
        if (!r.data.empty()) {
            frames.push_back(Frame{Frame::Kind::Data, std::string(r.data), r.complete, {}});
        }
    }
    return frames;
}

// Expects exchange.frames to come from decode on the same received bytes, and the printer's lock
// to be held, as JobModel needs it. The result joins the replies in request order; an incomplete
// request ends the work unanswered.
std::string MontaroProtocol::respond(Exchange& exchange, ExchangeContext& context) const
{
    std::lock_guard lock(mutex_);
    exchange.statusAppended = false;
    if (restartingNow()) {
        return {}; // the printer is off: the link drops without an answer
    }

    MontaroState& m = context.state.montaro;
    std::string answer;
    auto frame = exchange.frames.begin();
    for (const Request& r : split(exchange.received)) {
        // Keep the frames in step with the requests they were decoded from.
        while (frame != exchange.frames.end() && !(frame->kind == Frame::Kind::Command &&
                                                   frame->bytes.size() == 1 && frame->bytes[0] == r.letter)) {
            ++frame;
        }
        if (!r.complete) {
            break;
        }

        std::string reply;
        bool restart = false;
        const auto given = m.replies.find(r.letter);
        // A prepared reply wins over a refusal. Either one skips the switch below, so the request
        // has no effect: a refused 'P' is neither recorded nor run.
        if (given != m.replies.end() || m.refused.find(r.letter) != std::string::npos) {
            reply = given != m.replies.end() ? given->second : header(kNak, 0);
            if (frame != exchange.frames.end()) {
                frame->reply = reply;
                ++frame;
            }
            answer += reply;
            continue;
        }
        switch (shapeOf(r.letter)) {
        case Shape::Get: {
            if (r.letter == 'R') {
                reply = laminatorAnswer(m.laminator);
                break;
            }
            // Runs before the record is copied, so a status change made by followJob already shows
            // in this reply.
            if (r.letter == 'T' && m.reserved) {
                m.followJob(context.state.job.printing);
            }
            const std::span<std::uint8_t> record = recordToGet(r.letter, m);
            // Zero or too large a length means the whole record: for a record of 32 bytes, 0 and
            // 100 both give 32, and 10 gives the first 10.
            const std::size_t n = (r.length == 0 || r.length > record.size()) ? record.size() : r.length;
            reply = header(r.letter, static_cast<std::uint32_t>(n));
            reply.append(reinterpret_cast<const char*>(record.data()), n);
            break;
        }
        case Shape::Data:
            if (r.letter == 'B') {
                // Two bytes, the command's length, the command.
                if (r.data.size() >= 3 && std::uint8_t(r.data[2]) == r.data.size() - 3) {
                    m.laminator.commands.emplace_back(r.data.substr(3));
                    m.laminator.polls = 0;
                }
                reply = header('B', 0);
            } else if (r.letter == '=') {
                if (r.data.size() == 1 && r.data[0] == kReserveByte) {
                    m.reserved = true;
                    reply = header('=', 1) + std::string(1, kReservedByte);
                } else if (r.data.size() == 1 && r.data[0] == kReleaseByte) {
                    m.reserved = false;
                    reply = header('=', 1) + std::string(1, kReleasedByte);
                } else {
                    reply = header('=', 0);
                }
            } else if (r.letter == 'P' && !r.data.empty() && r.data[0] == kEsc &&
                       m.refusesCommand(r.data.substr(1))) {
                // Comes before the general 'P' branch, so a refused escape command does not reach
                // passThrough or JobModel.
                reply = header(kNak, 0);
            } else if (r.letter == 'P') {
                if (!r.data.empty() && r.data[0] == kEsc) {
                    const std::string command(r.data.substr(1));
                    m.passThrough.push_back(command);
                    // Taken before the command runs, so that the comparison afterwards tells
                    // followLaminator whether this very command delivered a card.
                    const int delivered = context.state.job.cardsDelivered;
                    JobModel::montaroCommand(context.state, command);
                    m.followLaminator(command, context.state.job.cardsDelivered > delivered);
                    if (command == "Z" || command == "Sls\r") {
                        m.recover();
                    }
                    restart = isRestart(command);
                }
                reply = header('P', 0);
            } else {
                const std::span<std::uint8_t> record = recordToSet(r.letter, m);
                // A record is replaced whole or not at all; data of another size is ignored but
                // gets the same empty reply.
                if (r.data.size() == record.size()) {
                    std::memcpy(record.data(), r.data.data(), record.size());
                }
                reply = header(r.letter, 0);
            }
            break;
        case Shape::Unknown:
            reply = header(r.letter, 0);
            break;
        }
        if (frame != exchange.frames.end()) {
            frame->reply = reply;
            ++frame;
        }
        answer += reply;

        if (restart) {
            // The answer goes out, then the printer is gone until it is back up;
            // what follows in this exchange is never read.
            ++m.resets;
            m.reserved = false;
            m.status[0] = MontaroState::kIdle;
            if (m.restartMs > 0) {
                backAt_ = clock().after(std::chrono::milliseconds(m.restartMs));
            }
            break;
        }
    }
    return answer;
}

} // namespace nuvemu
