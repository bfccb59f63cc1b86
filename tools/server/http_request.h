// One HTTP/1.1 request as the server reads it off a connection, and the reply it sends back. The
// reader takes bytes as they come and refuses, before it reads any further, a request that breaks
// the framing rules or the limits: a head or a body that is too long, a length that is not a plain
// number, a chunk size that is not plain hexadecimal.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "protocol.h"

namespace server {

struct HttpRequest {
  std::string method;
  std::string path;                            // percent-decoded, without the query
  Params params;                               // of the query, then of a posted form
  std::map<std::string, std::string> headers;  // the names in lower case
  std::string body;
  bool keepAlive = true;
};

struct HttpReply {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;
  bool closeAfter = false;
  // Sends only this many bytes of the body behind a head that promises all, then closes.
  std::optional<size_t> bodyBytesSent;
  int delayMillis = 0;  // holds the reply back for this long
};

// The head and the body of a reply as one buffer, so that it leaves in one send. A reply to HEAD
// keeps its length and drops its body.
std::string SerializedReply(const HttpReply& reply, bool headRequest, bool keepAlive);

struct RequestLimits {
  size_t headBytes = 0;  // the request line, the headers and a chunked body's trailer
  size_t bodyBytes = 0;
};

class RequestReader {
 public:
  enum class Outcome { NeedMore, Complete, Refused };

  explicit RequestReader(const RequestLimits& limits) : limits_(limits) {}

  // Takes what it can from the front of `input`. On Complete the request is ready and the bytes
  // that held it are gone from `input`; what follows them belongs to the next request.
  Outcome Read(std::string& input);

  // The complete request; the reader then waits for the next one.
  HttpRequest Take();
  // Why a request was refused: 400, 413, 431 or 501, and a line for the reply.
  int RefusalStatus() const { return refusalStatus_; }
  const std::string& RefusalText() const { return refusalText_; }
  // Whether the reader is past the head of a request whose body has not all come.
  bool Midway() const { return stage_ != Stage::Head; }
  // True once, when a head asking "Expect: 100-continue" has been accepted.
  bool TakeContinueRequest();

 private:
  enum class Stage { Head, FixedBody, ChunkSize, ChunkData, ChunkEnd, Trailer, Complete, Refused };

  // Each step reads from `position` on, moves it past what it took, and answers whether it got
  // as far as its stage's end.
  bool ReadHead(const std::string& input, size_t& position);
  bool TakeBodyBytes(const std::string& input, size_t& position);  // of bodyLeft_
  bool ReadFixedBody(const std::string& input, size_t& position);
  bool ReadChunkSize(const std::string& input, size_t& position);
  bool ReadChunkData(const std::string& input, size_t& position);
  bool ReadChunkEnd(const std::string& input, size_t& position);
  bool ReadTrailer(const std::string& input, size_t& position);
  void ParseHead(const std::string& head);
  void ParseRequestLine(const std::string& line);
  void ChooseBodyFraming();
  void Finish();
  void Refuse(int status, const std::string& text);

  RequestLimits limits_;
  Stage stage_ = Stage::Head;
  size_t scanned_ = 0;       // bytes of the head already searched for its end
  size_t bodyLeft_ = 0;      // of a fixed body or of the current chunk
  size_t trailerBytes_ = 0;  // of a chunked body's trailer so far
  bool continueRequested_ = false;
  std::string target_;
  HttpRequest request_;
  int refusalStatus_ = 0;
  std::string refusalText_;
};

}  // namespace server
