// The loopback HTTP server of the downloader's tests.
#include "common/local_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

// Serve rechecks m_bStop after every poll, so this timeout bounds how long the destructor waits
// for the thread when no client arrives.
#define POLL_MILLISECONDS 20
#define REQUEST_LIMIT 8192

LocalHttpServer::LocalHttpServer(std::map<std::string, std::string> pages,
                                 std::string stDefaultPage)
    : m_pages(std::move(pages)), m_stDefaultPage(std::move(stDefaultPage)) {
    // The zeroed address leaves port 0, so bind takes any free loopback port and getsockname reads
    // back which one; on any failure the socket is closed and m_nSocket is -1, so Is_Listening is
    // false and no thread starts.
    m_nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t nLength = sizeof(address);
    if (m_nSocket < 0 || bind(m_nSocket, (sockaddr*)&address, sizeof(address)) != 0 ||
        listen(m_nSocket, 64) != 0 || getsockname(m_nSocket, (sockaddr*)&address, &nLength) != 0) {
        if (m_nSocket >= 0)
            close(m_nSocket);
        m_nSocket = -1;
        return;
    }
    m_nPort = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    // Stopping and joining come before close, so the thread never polls a closed descriptor.
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_nSocket >= 0)
        close(m_nSocket);
}

std::string LocalHttpServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(m_nPort);
}

int LocalHttpServer::Count_Requests(const std::string& stPath) const {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_requests.find(stPath);
    return it == m_requests.end() ? 0 : it->second;
}

std::string LocalHttpServer::Last_User_Agent() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_stLastUserAgent;
}

void LocalHttpServer::Serve() {
    while (!m_bStop) {
        pollfd poll_fd = {m_nSocket, POLLIN, 0};
        if (poll(&poll_fd, 1, POLL_MILLISECONDS) <= 0)
            continue;
        // Clients are answered one at a time on this thread, and each connection is closed after
        // its one answer.
        int nClient = accept(m_nSocket, nullptr, nullptr);
        if (nClient >= 0) {
            Answer(nClient);
            close(nClient);
        }
    }
}

void LocalHttpServer::Answer(int nClient) {
    std::string stRequest;
    char ab[1024];
    // Reads until the blank line that ends the headers or until REQUEST_LIMIT bytes; a closed or
    // failed connection gets no answer and is not counted.
    while (stRequest.find("\r\n\r\n") == std::string::npos && stRequest.size() < REQUEST_LIMIT) {
        ssize_t n = recv(nClient, ab, sizeof(ab), 0);
        if (n <= 0)
            return;
        stRequest.append(ab, (size_t)n);
    }
    // The path is the text between the first two spaces: "GET /a.html HTTP/1.0" gives "/a.html";
    // without a second space it is empty.
    size_t nStart = stRequest.find(' ');
    size_t nEnd = nStart == std::string::npos ? nStart : stRequest.find(' ', nStart + 1);
    std::string stPath =
        nEnd == std::string::npos ? "" : stRequest.substr(nStart + 1, nEnd - nStart - 1);
    const std::string kAgentField = "\r\nUser-Agent: ";
    size_t nAgent = stRequest.find(kAgentField);
    std::string stAgent;
    if (nAgent != std::string::npos) {
        nAgent += kAgentField.size();
        stAgent = stRequest.substr(nAgent, stRequest.find("\r\n", nAgent) - nAgent);
    }
    {
        // Counts and the agent are written under m_lock because the test thread reads them through
        // Count_Requests and Last_User_Agent.
        std::lock_guard<std::mutex> guard(m_lock);
        m_requests[stPath]++;
        m_stLastUserAgent = stAgent;
    }
    auto it = m_pages.find(stPath);
    // A 404 comes only when the path is not in the table and the default page is empty.
    bool bFound = it != m_pages.end() || !m_stDefaultPage.empty();
    const std::string& stBody = it != m_pages.end() ? it->second : m_stDefaultPage;
    std::string stAnswer = bFound ? "HTTP/1.0 200 OK\r\n" : "HTTP/1.0 404 Not Found\r\n";
    stAnswer += "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                std::to_string(bFound ? stBody.size() : 0) + "\r\n\r\n";
    if (bFound)
        stAnswer += stBody;
    for (size_t nSent = 0; nSent < stAnswer.size();) {
        // MSG_NOSIGNAL keeps a client that has hung up from raising SIGPIPE; the loop resends
        // whatever a partial send left.
        ssize_t n = send(nClient, stAnswer.data() + nSent, stAnswer.size() - nSent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        nSent += (size_t)n;
    }
}
