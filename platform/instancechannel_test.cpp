/*
 * Runs Send against a small server inside the test and checks the paths and the process lock. The
 * fixture points XDG_RUNTIME_DIR at a folder of its own, which keeps the socket and lock away from
 * a program the user may have running. A test calls Serve, then Send, then StopServing, and looks
 * at received_ only after that.
 */
#include "platform/instancechannel.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace wl::instance {
namespace {

namespace fs = std::filesystem;

class InstanceChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wl_channel_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("XDG_RUNTIME_DIR", dir_.c_str(), 1);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Listens on the channel; each connection gets answer (nothing when empty)
  // after its line was read.
  void Serve(std::string answer) {
    listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, SocketPath().c_str());
    ASSERT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // The socket listens before the thread starts, so a Send made as soon as Serve returns can
    // connect and wait in the queue until accept runs.
    ASSERT_EQ(::listen(listener_, 1), 0);
    server_ = std::thread([this, answer] {
      const int client = ::accept(listener_, nullptr, nullptr);
      char c = 0;
      while (::read(client, &c, 1) == 1 && c != '\n') received_ += c;
      if (!answer.empty()) {
        EXPECT_EQ(::write(client, answer.data(), answer.size()), ssize_t(answer.size()));
      }
      // Keeps the connection open until Send closes its end. With an empty answer, this makes Send
      // run into its timeout instead of seeing the connection end.
      char rest = 0;
      if (::read(client, &rest, 1) < 0) {  // until the client hangs up
        ADD_FAILURE() << "read";
      }
      ::close(client);
    });
  }
  // Call it after Send has returned, since the thread ends only when the client hangs up. The join
  // must come before server_ is assigned again, and the socket file must go before the next Serve,
  // because bind fails on a path that exists.
  void StopServing() {
    server_.join();
    ::close(listener_);
    ::unlink(SocketPath().c_str());
  }

  fs::path dir_;
  int listener_ = -1;
  std::thread server_;
  // Written by the server thread; the join in StopServing makes it ready to read.
  std::string received_;
};

TEST_F(InstanceChannelTest, PathsFollowTheRuntimeFolder) {
  const std::string name = "TFormPlaybench-" + std::to_string(::getuid());
  EXPECT_EQ(SocketPath(), dir_.string() + "/" + name);
  EXPECT_EQ(LockPath(), SocketPath() + ".lock");
  ::setenv("XDG_RUNTIME_DIR", "relative/run", 1);
  ::setenv("TMPDIR", "/var/tmp", 1);
  EXPECT_EQ(SocketPath(), "/var/tmp/" + name) << "a relative runtime folder is ignored";
  ::unsetenv("XDG_RUNTIME_DIR");
  ::unsetenv("TMPDIR");
  EXPECT_EQ(SocketPath(), "/tmp/" + name);
}

TEST_F(InstanceChannelTest, SendWaitsForTheAnswer) {
  EXPECT_FALSE(Send(kRestoreMessage, 1000)) << "no program listens";
  Serve("0\n");
  EXPECT_TRUE(Send(kRestoreMessage, 5000));
  StopServing();
  EXPECT_EQ(received_, "1224");
}

TEST_F(InstanceChannelTest, OtherOrMissingAnswersAreFailures) {
  Serve("1\n");
  EXPECT_FALSE(Send(kRestoreMessage, 5000));
  StopServing();
  Serve("");
  EXPECT_FALSE(Send(kRestoreMessage, 200)) << "a program that never answers";
  StopServing();
}

// Last: the lock, once taken, stays with this process.
TEST_F(InstanceChannelTest, LockBelongsToOneProcess) {
  // A flock lock belongs to the open file description, not to the process, so this separate open
  // stands in for another process.
  const int other = ::open(LockPath().c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(HeldElsewhere());
  EXPECT_FALSE(ClaimLock());
  ::close(other);
  EXPECT_FALSE(HeldElsewhere());
  EXPECT_TRUE(ClaimLock());
  EXPECT_TRUE(ClaimLock()) << "a second claim by the holder";
  // ClaimLock's descriptor is recorded, and HeldElsewhere answers from that; trying the lock
  // through a new descriptor would be refused and look like another holder.
  EXPECT_FALSE(HeldElsewhere()) << "this process holds it";
  const int again = ::open(LockPath().c_str(), O_RDWR);
  EXPECT_NE(::flock(again, LOCK_EX | LOCK_NB), 0) << "another process cannot take it";
  ::close(again);
}

}  // namespace
}  // namespace wl::instance
