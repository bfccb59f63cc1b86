/*
 * Turns a connection's bytes into requests, and a reply into the bytes to send. The reader is a
 * state machine: each Read goes on from the stage where the last one stopped, removes the bytes it
 * used from the caller's buffer and says whether the request is complete, refused or in need of
 * more. The head decides how the body is framed, by a length, by chunks or not at all, and each of
 * these ways ends in Finish. After a complete request the caller must Take it before the reader
 * can start on the next, whose first bytes may already be in the buffer.
 */
#include "http_request.h"

#include <algorithm>
#include <cctype>

namespace server {
namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr const char* kHeadEnd = "\r\n\r\n";
// These two counts must equal the lengths of the marks above, since they move the position past
// them.
constexpr size_t kLineEndBytes = 2;
constexpr size_t kHeadEndBytes = 4;
constexpr size_t kLongestChunkLine = 1024;  // the size and any extension behind it
constexpr size_t kMostLengthDigits = 18;    // fits a 64-bit number
constexpr size_t kMostChunkSizeDigits = 15;
constexpr const char* kFormType = "application/x-www-form-urlencoded";

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;

std::string Lower(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  // Without this, a text of blanks alone would make substr throw, as its start would be npos.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

bool IsToken(const std::string& text) {
  // The characters that HTTP allows in a method or a header name. A blank is not among them, so
  // "Name : x" and a continued header line are refused.
  return !text.empty() && std::ranges::all_of(text, [](unsigned char c) {
    return std::isalnum(c) ||
           std::string("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string::npos;
  });
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A path's %XX escapes decoded; a '+' stays as it is, unlike in a query.
std::string PathDecoded(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // Both digits must be there and valid, else the '%' is kept as text: "%4" and "%zz" stay as
    // they are. The result is not decoded again, so "%2541" gives "%41".
    const bool escape = text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                        HexDigit(text[i + 2]) >= 0;
    if (escape) {
      plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// Only decimal digits, and not so many that the number could overflow.
std::optional<size_t> PlainNumber(const std::string& text) {
  if (text.empty() || text.size() > kMostLengthDigits) return std::nullopt;
  // This check comes before stoull, which by itself would take a sign or leading blanks, as in
  // "-1".
  if (!std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  return static_cast<size_t>(std::stoull(text));
}

// A chunk line's size: hexadecimal digits, then nothing or an extension behind ';'.
std::optional<size_t> ChunkSize(const std::string& line) {
  // For "1a;name=x" the digits are "1a", which gives 1 * 16 + 10 = 26.
  const std::string digits = Trimmed(line.substr(0, line.find(';')));
  if (digits.empty() || digits.size() > kMostChunkSizeDigits) return std::nullopt;
  size_t size = 0;
  for (const char c : digits) {
    if (HexDigit(c) < 0) return std::nullopt;
    size = size * 16 + static_cast<size_t>(HexDigit(c));
  }
  return size;
}

const char* ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 400:
      return "Bad Request";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 413:
      return "Content Too Large";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

}  // namespace

std::string SerializedReply(const HttpReply& reply, bool headRequest, bool keepAlive) {
  std::string bytes = "HTTP/1.1 " + std::to_string(reply.status) + " " + ReasonOf(reply.status) +
                      kLineEnd + "Content-Type: " + reply.contentType + kLineEnd +
                      "Content-Length: " + std::to_string(reply.body.size()) + kLineEnd;
  if (!keepAlive) bytes += std::string("Connection: close") + kLineEnd;
  bytes += kLineEnd;
  if (headRequest) return bytes;
  const size_t sent = std::min(reply.body.size(), reply.bodyBytesSent.value_or(reply.body.size()));
  bytes.append(reply.body, 0, sent);
  return bytes;
}

RequestReader::Outcome RequestReader::Read(std::string& input) {
  size_t position = 0;
  bool progressed = true;
  // One call runs through as many stages as the bytes allow. A step returns false when it lacks
  // bytes or has refused, which ends the loop.
  while (progressed && stage_ != Stage::Complete && stage_ != Stage::Refused) {
    switch (stage_) {
      case Stage::Head:
        progressed = ReadHead(input, position);
        break;
      case Stage::FixedBody:
        progressed = ReadFixedBody(input, position);
        break;
      case Stage::ChunkSize:
        progressed = ReadChunkSize(input, position);
        break;
      case Stage::ChunkData:
        progressed = ReadChunkData(input, position);
        break;
      case Stage::ChunkEnd:
        progressed = ReadChunkEnd(input, position);
        break;
      case Stage::Trailer:
        progressed = ReadTrailer(input, position);
        break;
      case Stage::Complete:
      case Stage::Refused:
        break;
    }
  }
  // The steps only move the position, and the used bytes are dropped here at once. What lies
  // behind a complete request stays for the next one.
  input.erase(0, position);
  if (stage_ == Stage::Complete) return Outcome::Complete;
  if (stage_ == Stage::Refused) return Outcome::Refused;
  return Outcome::NeedMore;
}

HttpRequest RequestReader::Take() {
  // The request is moved out before the reader is replaced by a fresh one, which keeps only the
  // limits.
  HttpRequest request = std::move(request_);
  *this = RequestReader(limits_);
  return request;
}

bool RequestReader::TakeContinueRequest() {
  const bool requested = continueRequested_;
  // The wish is answered once, so a caller that asks after every Read does not send the interim
  // reply twice.
  continueRequested_ = false;
  return requested;
}

void RequestReader::Refuse(int status, const std::string& text) {
  stage_ = Stage::Refused;
  refusalStatus_ = status;
  refusalText_ = text;
}

bool RequestReader::ReadHead(const std::string& input, size_t& position) {
  // Bytes searched before are skipped, but for the last three, as the mark may be split between
  // two reads. With 20 bytes scanned that end in "\r\n\r", the search starts at 17 and finds the
  // mark once "\n" arrives. This holds because an unfinished head uses no bytes, so the caller
  // must only append to the buffer meanwhile.
  const size_t searchFrom = scanned_ >= kHeadEndBytes ? scanned_ - (kHeadEndBytes - 1) : 0;
  const size_t end = input.find(kHeadEnd, searchFrom);
  // An unfinished head is measured by all that has come so far, so a sender that never ends its
  // head cannot fill the memory.
  const bool tooLong = (end == std::string::npos ? input.size() : end) > limits_.headBytes;
  if (tooLong) Refuse(kHeadTooLarge, "the request's head is too long");
  if (tooLong || end == std::string::npos) {
    scanned_ = input.size();
    return false;
  }
  position = end + kHeadEndBytes;
  ParseHead(input.substr(0, end));
  // ParseHead changes the stage only by refusing, so the stage Head here means that the head was
  // accepted.
  if (stage_ == Stage::Head) ChooseBodyFraming();
  return true;
}

void RequestReader::ParseRequestLine(const std::string& line) {
  const size_t firstSpace = line.find(' ');
  const size_t secondSpace = line.find(' ', firstSpace + 1);
  if (firstSpace == std::string::npos || secondSpace == std::string::npos) {
    return Refuse(kBadRequest, "a request line is a method, a target and a version");
  }
  request_.method = line.substr(0, firstSpace);
  target_ = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  const std::string version = line.substr(secondSpace + 1);
  // The target must be a path: a full URL or "*" is refused.
  if (!IsToken(request_.method) || target_.empty() || target_[0] != '/') {
    return Refuse(kBadRequest, "a bad method or target");
  }
  if (version != "HTTP/1.1" && version != "HTTP/1.0") {
    return Refuse(kBadRequest, "not HTTP/1.0 or HTTP/1.1");
  }
  // The query is cut off before the path is decoded, so an escaped "%3F" stays part of the path.
  const size_t query = target_.find('?');
  request_.path = PathDecoded(target_.substr(0, query));
  if (query != std::string::npos) request_.params = ParsePairs(target_.substr(query + 1));
  request_.keepAlive = version == "HTTP/1.1";
}

void RequestReader::ParseHead(const std::string& head) {
  size_t lineStart = 0;
  bool firstLine = true;
  // The "<=" lets an empty head through once, so that its empty request line is refused. A refusal
  // in the request line also ends the loop.
  while (lineStart <= head.size() && stage_ == Stage::Head) {
    size_t lineEnd = head.find(kLineEnd, lineStart);
    if (lineEnd == std::string::npos) lineEnd = head.size();
    const std::string line = head.substr(lineStart, lineEnd - lineStart);
    lineStart = lineEnd + kLineEndBytes;
    if (firstLine) {
      ParseRequestLine(line);
      firstLine = false;
      continue;
    }
    const size_t colon = line.find(':');
    const std::string name = colon == std::string::npos ? "" : Lower(line.substr(0, colon));
    // A line without a colon has the empty name from above and is refused here too, before its
    // value is cut out.
    if (!IsToken(name)) return Refuse(kBadRequest, "a header line without a name");
    const std::string value = Trimmed(line.substr(colon + 1));
    auto [entry, added] = request_.headers.emplace(name, value);
    if (added) continue;
    // A repeated length is accepted only if its text is the same; otherwise the end of the body
    // would be in doubt. Other repeated headers are joined with ", ", so a second
    // "Transfer-Encoding: chunked" gives "chunked, chunked", which ChooseBodyFraming refuses.
    if (name == "content-length" && entry->second != value) {
      return Refuse(kBadRequest, "two different lengths");
    }
    if (name != "content-length") entry->second += ", " + value;
  }
  const auto connection = request_.headers.find("connection");
  // The header overrides the default that the version set: open for HTTP/1.1, closed for HTTP/1.0.
  if (connection != request_.headers.end()) {
    const std::string options = Lower(connection->second);
    if (options.find("close") != std::string::npos) request_.keepAlive = false;
    if (options.find("keep-alive") != std::string::npos) request_.keepAlive = true;
  }
}

void RequestReader::ChooseBodyFraming() {
  const auto encoding = request_.headers.find("transfer-encoding");
  const auto length = request_.headers.find("content-length");
  if (encoding != request_.headers.end()) {
    // The two could name different ends of the body, and then bytes of the body could be read as
    // the next request.
    if (length != request_.headers.end()) {
      return Refuse(kBadRequest, "a length beside a transfer encoding");
    }
    if (Lower(encoding->second) != "chunked") {
      return Refuse(kNotImplemented, "no transfer encoding but chunked");
    }
    stage_ = Stage::ChunkSize;
  } else if (length != request_.headers.end()) {
    const std::optional<size_t> bytes = PlainNumber(length->second);
    if (!bytes) return Refuse(kBadRequest, "a length is a plain decimal number");
    // The stated length is checked before any of the body is read or stored.
    if (*bytes > limits_.bodyBytes) return Refuse(kTooLarge, "the body is too long");
    bodyLeft_ = *bytes;
    stage_ = Stage::FixedBody;
  } else {
    // A request without either header has no body and is complete at once, so its "expect" header
    // is not looked at.
    return Finish();
  }
  const auto expect = request_.headers.find("expect");
  continueRequested_ = expect != request_.headers.end() && Lower(expect->second) == "100-continue";
}

bool RequestReader::TakeBodyBytes(const std::string& input, size_t& position) {
  // Takes no more than is still owed, so bytes behind the body or chunk stay in the buffer. A
  // length of 0 takes nothing and counts as done.
  const size_t taken = std::min(bodyLeft_, input.size() - position);
  request_.body.append(input, position, taken);
  position += taken;
  bodyLeft_ -= taken;
  return bodyLeft_ == 0;
}

bool RequestReader::ReadFixedBody(const std::string& input, size_t& position) {
  if (!TakeBodyBytes(input, position)) return false;
  Finish();
  return true;
}

bool RequestReader::ReadChunkSize(const std::string& input, size_t& position) {
  // A line is held to its limit whether it trickles in or comes whole in one read.
  const size_t end = input.find(kLineEnd, position);
  const size_t lineBytes = (end == std::string::npos ? input.size() : end) - position;
  if (lineBytes > kLongestChunkLine) {
    Refuse(kBadRequest, "a chunk line too long");
    return false;
  }
  if (end == std::string::npos) return false;
  const std::optional<size_t> size = ChunkSize(input.substr(position, end - position));
  position = end + kLineEndBytes;
  if (!size) {
    Refuse(kBadRequest, "a chunk size is plain hexadecimal");
  } else if (*size > limits_.bodyBytes - request_.body.size()) {
    Refuse(kTooLarge, "the body is too long");
  } else {
    bodyLeft_ = *size;
    // A chunk of size 0 is the last one and has no data, so the trailer follows directly.
    stage_ = *size == 0 ? Stage::Trailer : Stage::ChunkData;
  }
  return true;
}

bool RequestReader::ReadChunkData(const std::string& input, size_t& position) {
  if (!TakeBodyBytes(input, position)) return false;
  stage_ = Stage::ChunkEnd;
  return true;
}

bool RequestReader::ReadChunkEnd(const std::string& input, size_t& position) {
  // A lone "\r" stays in the buffer until its "\n" comes.
  if (input.size() - position < kLineEndBytes) return false;
  if (input.compare(position, kLineEndBytes, kLineEnd) != 0) {
    Refuse(kBadRequest, "a chunk longer than its size");
  } else {
    stage_ = Stage::ChunkSize;
  }
  position += kLineEndBytes;
  return true;
}

bool RequestReader::ReadTrailer(const std::string& input, size_t& position) {
  const size_t end = input.find(kLineEnd, position);
  const size_t lineBytes = (end == std::string::npos ? input.size() : end) - position;
  // The limit holds for all trailer lines together, line ends of earlier ones included, so many
  // short lines are stopped as well as a long one.
  if (trailerBytes_ + lineBytes > limits_.headBytes) {
    Refuse(kHeadTooLarge, "the trailer is too long");
    return false;
  }
  if (end == std::string::npos) return false;
  position = end + kLineEndBytes;
  trailerBytes_ += lineBytes + kLineEndBytes;
  // The empty line ends the request. Trailer lines before it are skipped and do not reach the
  // headers.
  if (lineBytes == 0) Finish();
  return true;
}

void RequestReader::Finish() {
  stage_ = Stage::Complete;
  const auto type = request_.headers.find("content-type");
  const bool form = request_.method == "POST" && type != request_.headers.end() &&
                    Lower(type->second).starts_with(kFormType);
  if (!form) return;
  for (auto& [key, value] : ParsePairs(request_.body)) request_.params.emplace(key, value);
}

}  // namespace server
