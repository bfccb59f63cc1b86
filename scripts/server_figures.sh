# Sourced by scripts/bench: the loopback server under load. 200 connections for 60 s go round the
# login, the friend list and the ranking of 2,000 players, with 20,000 stores in the file; then
# the server is killed with SIGKILL, and every login that it acknowledged must be in its file.
# Fails unless it serves 5,000 requests a second with a 99th percentile under 100 ms, without an
# error, and its resident memory stays flat.

server_stores=20000
server_players=2000
server_connections=200
server_seconds=60
server_least_per_second=5000
server_most_p99_ms=100
server_rss_growth_percent=10  # from a quarter of the run to its end
server_rss_every_seconds=5

# The server's resident kilobytes every few seconds, for as long as it lives.
sample_server_memory() {
  local pid=$1
  while [[ -r /proc/$pid/status ]]; do
    awk '/^VmRSS/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true
    sleep "$server_rss_every_seconds"
  done
}

# figure NAME FILE: a value of wrk's closing lines.
figure() { awk -v name="$1" '$1 == name { print $2 }' "$2"; }

server_figures() {
  build release vendoria-server
  local folder
  folder=$(mktemp -d)
  local database=$folder/server.sqlite
  "$root/build/release/vendoria-server" --db "$database" >"$folder/listening" 2>"$folder/log" &
  local pid=$!
  while [[ ! -s $folder/listening ]]; do sleep 0.1; done
  local port
  port=$(sed -E 's|.*127\.0\.0\.1:([0-9]+)/.*|\1|' "$folder/listening")

  echo "Seeding $server_stores stores on port $port" >&2
  python3 "$root/scripts/server_load.py" seed "$port" "$server_stores" "$server_players" \
    "$folder/requests"
  local logins_before
  logins_before=$(python3 "$root/scripts/server_load.py" logins "$database")

  sample_server_memory "$pid" >"$folder/rss" &
  local sampler=$!
  wrk --threads 8 --connections "$server_connections" --duration "${server_seconds}s" \
    --timeout 5s --script "$root/scripts/server_load.lua" "http://127.0.0.1:$port" \
    -- "$folder/requests" | tee "$folder/wrk"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  wait "$sampler" 2>/dev/null || true

  local rss
  mapfile -t rss <"$folder/rss"
  echo "resident memory (kB, every ${server_rss_every_seconds} s): ${rss[*]}"
  local quarter=${rss[$((${#rss[@]} / 4))]} last=${rss[-1]}
  local failed=0
  local per_second p99 socket_errors http_errors refusals acknowledged
  per_second=$(figure per_second "$folder/wrk")
  p99=$(figure p99_ms "$folder/wrk")
  socket_errors=$(figure socket_errors "$folder/wrk")
  http_errors=$(figure http_errors "$folder/wrk")
  refusals=$(figure protocol_refusals "$folder/wrk")
  acknowledged=$(figure acknowledged_logins "$folder/wrk")
  python3 "$root/scripts/server_load.py" check "$database" "$logins_before" "$acknowledged" ||
    failed=1
  if ((per_second < server_least_per_second)); then
    echo "too slow: $per_second requests a second" >&2
    failed=1
  fi
  if awk -v p99="$p99" -v most="$server_most_p99_ms" 'BEGIN { exit !(p99 >= most) }'; then
    echo "too slow: p99 $p99 ms" >&2
    failed=1
  fi
  if ((socket_errors + http_errors + refusals > 0)); then
    echo "errors: $socket_errors on sockets, $http_errors HTTP, $refusals refused" >&2
    failed=1
  fi
  if ((last * 100 > quarter * (100 + server_rss_growth_percent))); then
    echo "the resident memory grew from $quarter kB to $last kB" >&2
    failed=1
  fi
  rm -rf "$folder"
  return "$failed"
}
