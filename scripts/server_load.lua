-- wrk's script for the loopback server's load figure: each connection goes round the paths of the
-- file given after "--" (a player's login, his friend list, the ranking, for many players), and
-- every reply must be the protocol's "OK". A login's reply is the only one that names a version,
-- the time, a user and a friend id on lines of their own, so the logins that were answered can be
-- counted, to be found in the server's file afterwards.

local threads = {}

function setup(thread)
  table.insert(threads, thread)
  thread:set("number", #threads)
end

function init(args)
  paths = {}
  for line in io.lines(args[1]) do
    paths[#paths + 1] = line
  end
  -- Each thread starts elsewhere in the list, so that they do not ask for the same at once.
  next_path = (number * 7919) % #paths
  acknowledged_logins = 0
  refusals = 0
end

function request()
  next_path = next_path % #paths + 1
  return wrk.format("GET", paths[next_path])
end

function response(status, headers, body)
  if status ~= 200 or body:sub(1, 2) ~= "OK" then
    refusals = refusals + 1
  elseif body:match("^OK\n%d+\n%d+\n%d+\n%d+\n") then
    acknowledged_logins = acknowledged_logins + 1
  end
end

function done(summary, latency, requests)
  local logins, refused = 0, 0
  for _, thread in ipairs(threads) do
    logins = logins + thread:get("acknowledged_logins")
    refused = refused + thread:get("refusals")
  end
  local errors = summary.errors
  io.write(string.format("requests %d\n", summary.requests))
  io.write(string.format("seconds %.2f\n", summary.duration / 1e6))
  io.write(string.format("per_second %.0f\n", summary.requests / (summary.duration / 1e6)))
  for _, p in ipairs({50, 90, 99, 99.9}) do
    io.write(string.format("p%s_ms %.2f\n", p, latency:percentile(p) / 1000))
  end
  io.write(string.format("max_ms %.2f\n", latency.max / 1000))
  io.write(string.format("socket_errors %d\n",
    errors.connect + errors.read + errors.write + errors.timeout))
  io.write(string.format("http_errors %d\n", errors.status))
  io.write(string.format("protocol_refusals %d\n", refused))
  io.write(string.format("acknowledged_logins %d\n", logins))
end
