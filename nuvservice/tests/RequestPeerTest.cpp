// Who the request connection says sent its requests.

#include "slice/server/RequestConnection.h"
#include <nuvservice/slice/server/request/RequestPeer.h>

#include <Poco/Net/ServerSocket.h>
#include <Poco/Net/SocketAddress.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/Net/StreamSocketImpl.h>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

using sliceServer::RequestConnection;
using sliceServer::RequestPeer;

TEST(RequestPeer, SameOnlyForTheSameKnownPeer)
{
    const RequestPeer alice = RequestPeer::localUser(501), bob = RequestPeer::localUser(502);
    const RequestPeer root = RequestPeer::localUser(0), tcp = RequestPeer::tcp(), unknown;
    EXPECT_TRUE(alice.sameAs(RequestPeer::localUser(501)));
    EXPECT_TRUE(tcp.sameAs(RequestPeer::tcp()));
    EXPECT_FALSE(alice.sameAs(bob));
    EXPECT_FALSE(root.sameAs(tcp)); // the TCP peer's uid field is 0 too
    EXPECT_FALSE(tcp.sameAs(root));
    // An unknown peer does not even match itself, so two requests whose sender could not be told
    // never count as coming from one peer.
    EXPECT_FALSE(unknown.sameAs(unknown));
    EXPECT_FALSE(unknown.sameAs(root));
    EXPECT_EQ(alice.text(), "uid 501");
}

TEST(RequestPeer, LocalSocketGivesTheConnectingUser)
{
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    // The Poco socket takes over ends[0] and closes it when it goes, so only ends[1] is closed by
    // hand.
    Poco::Net::StreamSocket server(new Poco::Net::StreamSocketImpl(ends[0]));
    ::close(ends[1]);
    // The other end is already closed here, and the user must still be readable. This process made
    // both ends, so the expected uid is its own.
    const RequestPeer peer = RequestConnection::peerOf(server);
    EXPECT_EQ(peer.kind, RequestPeer::Kind::LocalUser);
    EXPECT_EQ(peer.uid, ::getuid());
}

TEST(RequestPeer, TcpConnectionIsTheTcpPeer)
{
    // Port 0 lets the system pick a free port, which listener.address() then reports. The
    // connection waits in the listen queue, so connecting before accepting works in one thread.
    Poco::Net::ServerSocket listener(Poco::Net::SocketAddress("127.0.0.1", 0));
    Poco::Net::StreamSocket client(listener.address());
    Poco::Net::StreamSocket accepted = listener.acceptConnection();
    EXPECT_EQ(RequestConnection::peerOf(accepted).kind, RequestPeer::Kind::Tcp);
    // A socket that was never connected must come out as Unknown, not as Tcp or as uid 0.
    EXPECT_EQ(RequestConnection::peerOf(Poco::Net::StreamSocket()).kind, RequestPeer::Kind::Unknown);
}

} // namespace
