# Sourced by scripts/bench: the loopback server under load. 200 connections for 60 s go round the
# login, the friend list and the ranking of 2,000 players, with 20,000 stores in the file; then
# the server is killed with SIGKILL, and every login that it acknowledged must be in its file. A
# second, shorter load is killed half-way, while the logins are being written, with the same check.
# Fails unless the first load is served at 5,000 requests a second with a 99th percentile under
# 100 ms, without an error, and with the server's resident memory flat.

server_stores=20000
server_players=2000
server_connections=200
server_seconds=60
server_least_per_second=5000
server_most_p99_ms=100
server_rss_growth_percent=10  # from a quarter of the run to its end
server_rss_every_seconds=5
server_killed_load_seconds=10
server_kill_after_seconds=5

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

# start_server FOLDER: a server on a free port with the file FOLDER/server.sqlite; sets server_pid
# and server_port.
start_server() {
  local folder=$1
  rm -f "$folder/listening"
  "$root/build/release/vendoria-server" --db "$folder/server.sqlite" >"$folder/listening" \
    2>>"$folder/log" &
  server_pid=$!
  while [[ ! -s $folder/listening ]]; do sleep 0.1; done
  server_port=$(sed -E 's|.*127\.0\.0\.1:([0-9]+)/.*|\1|' "$folder/listening")
}

kill_server() {
  kill -9 "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}

# load FOLDER SECONDS: wrk's closing lines, as server_load.lua writes them, to standard output.
load() {
  wrk --threads 8 --connections "$server_connections" --duration "$2s" --timeout 5s \
    --script "$root/scripts/server_load.lua" "http://127.0.0.1:$server_port" -- "$1/requests"
}

# check_logins FOLDER LOGINS_BEFORE WRK_OUTPUT: every acknowledged login is in the file.
check_logins() {
  python3 "$root/scripts/server_load.py" check "$1/server.sqlite" "$2" \
    "$(figure acknowledged_logins "$3")"
}

logins_in() { python3 "$root/scripts/server_load.py" logins "$1/server.sqlite"; }

server_figures() {
  build release vendoria-server
  local folder
  folder=$(mktemp -d)
  trap 'kill_server; rm -rf "$folder"' EXIT
  start_server "$folder"
  echo "Seeding $server_stores stores on port $server_port" >&2
  python3 "$root/scripts/server_load.py" seed "$server_port" "$server_stores" "$server_players" \
    "$folder/requests"

  local failed=0 logins_before
  logins_before=$(logins_in "$folder")
  sample_server_memory "$server_pid" >"$folder/rss" &
  local sampler=$!
  load "$folder" "$server_seconds" | tee "$folder/wrk"
  kill_server
  wait "$sampler" 2>/dev/null || true
  check_logins "$folder" "$logins_before" "$folder/wrk" || failed=1

  local rss
  mapfile -t rss <"$folder/rss"
  echo "resident memory (kB, every ${server_rss_every_seconds} s): ${rss[*]}"
  local quarter=${rss[$((${#rss[@]} / 4))]} last=${rss[-1]}
  if ((last * 100 > quarter * (100 + server_rss_growth_percent))); then
    echo "the resident memory grew from $quarter kB to $last kB" >&2
    failed=1
  fi
  local per_second p99 errors
  per_second=$(figure per_second "$folder/wrk")
  p99=$(figure p99_ms "$folder/wrk")
  errors=$(($(figure socket_errors "$folder/wrk") + $(figure http_errors "$folder/wrk") +
    $(figure protocol_refusals "$folder/wrk")))
  if ((per_second < server_least_per_second)); then
    echo "too slow: $per_second requests a second" >&2
    failed=1
  fi
  if awk -v p99="$p99" -v most="$server_most_p99_ms" 'BEGIN { exit !(p99 >= most) }'; then
    echo "too slow: p99 $p99 ms" >&2
    failed=1
  fi
  if ((errors > 0)); then
    echo "$errors requests failed" >&2
    failed=1
  fi

  echo "Killing the server ${server_kill_after_seconds} s into a load" >&2
  start_server "$folder"
  logins_before=$(logins_in "$folder")
  load "$folder" "$server_killed_load_seconds" >"$folder/killed" &
  local loader=$!
  sleep "$server_kill_after_seconds"
  kill_server
  wait "$loader"
  check_logins "$folder" "$logins_before" "$folder/killed" || failed=1

  trap - EXIT
  rm -rf "$folder"
  return "$failed"
}
