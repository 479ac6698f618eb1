/*
 * Runs the real server as a child process and talks to it over a bare socket. `ServerProgram`
 * reads the process id and the first line from the server's output, then leaves the rest to a
 * thread until the output ends. `RawPeer` sends any bytes it is given and cuts what comes back
 * into segments, with a time limit on each wait.
 */
#include "support/server_program.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmoran {

// The shell prints its own id and `exec` then turns it into the server, so that id is the
// server's, and the file limit carries over. The members must be declared in this order, as C++
// initialises them so and both lines are read from the same pipe.
ServerProgram::ServerProgram(const Path& folder, int fileLimit)
    : output_(popen(fmt::format("echo $$; {}exec '{}/velmoran-server' --port 0 --data-dir '{}' 2>&1",
                                fileLimit > 0 ? fmt::format("ulimit -n {}; ", fileLimit) : "", programFolder().string(),
                                folder.string())
                        .c_str(),
                    "r")),
      process_(std::stoi(readLine())),
      firstLine_(readLine()),
      drain_([this] {
          // Keeps the pipe from filling up, which would block the server at its next print. A
          // blank line still holds its newline, so only the end of the output stops this.
          while (!readLine().empty()) {
          }
      }) {}

ServerProgram::~ServerProgram() {
    stop();
}

uint16_t ServerProgram::port() const {
    // A first line that ends in ":40123" gives 40123; `stoi` stops at the newline.
    return std::stoi(firstLine_.substr(firstLine_.rfind(':') + 1));
}

std::chrono::duration<double> ServerProgram::processorTime() const {
    std::ifstream file(fmt::format("/proc/{}/stat", process_));
    std::string line;
    std::getline(file, line);
    // The fields after the name, which is in brackets and may hold spaces: utime and stime are the 12th and 13th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string skipped;
    for (int field = 0; field < 11; ++field) fields >> skipped;
    long userTicks = 0, systemTicks = 0;
    fields >> userTicks >> systemTicks;
    // At 100 ticks a second, 150 user and 50 system ticks make 2 seconds.
    return std::chrono::duration<double>(static_cast<double>(userTicks + systemTicks) /
                                         static_cast<double>(sysconf(_SC_CLK_TCK)));
}

size_t ServerProgram::residentBytes() const {
    std::ifstream file(fmt::format("/proc/{}/status", process_));
    for (std::string line; std::getline(file, line);) {
        // The kernel gives this in units of 1024 bytes. Without such a line, as when the process
        // is gone, the result is 0.
        if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
    }
    return 0;
}

int ServerProgram::stop() {
    // After `wait` the id may belong to another process, so no signal is sent then.
    if (output_) kill(process_, SIGTERM);
    return wait();
}

int ServerProgram::wait() {
    // The thread reads from `output_`, so it must end before `pclose`. The result is a wait
    // status, not a bare exit code, and -1 from the second call on.
    if (drain_.joinable()) drain_.join();
    return output_ ? pclose(std::exchange(output_, nullptr)) : -1;
}

std::string ServerProgram::readLine() {
    std::array<char, 512> line{};
    return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
}

RawPeer::RawPeer(uint16_t port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket_);
        // The socket is closed by hand above, since no destructor runs for an object whose
        // constructor throws.
        throw std::runtime_error(fmt::format("cannot connect to port {}", port));
    }
    fcntl(socket_, F_SETFL, fcntl(socket_, F_GETFL) | O_NONBLOCK);
}

RawPeer::~RawPeer() {
    ::close(socket_);
}

bool RawPeer::sendBytes(ByteView bytes) {
    constexpr std::chrono::seconds kPatience{20};
    while (!bytes.empty()) {
        const size_t sent = offerBytes(bytes);
        if (isClosed_) return false;
        bytes = bytes.subspan(sent);
        // The patience is for each wait, not for the whole. On false, part of the bytes may have
        // gone out.
        if (!bytes.empty() && !waitFor(POLLOUT, kPatience)) return false;
    }
    return true;
}

size_t RawPeer::offerBytes(ByteView bytes) {
    // `MSG_NOSIGNAL` turns a closed connection into an error instead of a SIGPIPE that would end
    // the tests.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<size_t>(sent);
    if (errno != EAGAIN && errno != EWOULDBLOCK) isClosed_ = true;
    return 0;
}

std::optional<Segment> RawPeer::receive(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    std::array<uint8_t, 4096> chunk{};
    while (true) {
        // Comes before the check for closing, so segments that arrived before the end are still
        // handed out.
        if (auto segment = frames_.next()) return segment;
        if (isClosed_ || !waitFor(POLLIN, remainingUntil(deadline))) return std::nullopt;
        const ssize_t size = ::recv(socket_, chunk.data(), chunk.size(), 0);
        if (size > 0) {
            frames_.feed(ByteView(chunk).first(static_cast<size_t>(size)));
        } else if (size == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            isClosed_ = true;
        }
    }
}

// Segments that arrive meanwhile are thrown away.
bool RawPeer::isClosedWithin(std::chrono::milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!isClosed_ && std::chrono::steady_clock::now() < deadline) receive(remainingUntil(deadline));
    return isClosed_;
}

std::chrono::milliseconds RawPeer::remainingUntil(std::chrono::steady_clock::time_point deadline) {
    // Not below 0, because `poll` takes a negative time as no limit.
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
}

bool RawPeer::waitFor(short events, std::chrono::milliseconds within) const {
    pollfd entry{.fd = socket_, .events = events};
    // Errors and hang-ups also count as ready; the `send` or `recv` that follows finds them.
    return ::poll(&entry, 1, static_cast<int>(within.count())) > 0;
}

}  // namespace velmoran
