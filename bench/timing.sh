# Shared by the benchmark scripts: sourced after they set `orbek_opt`,
# `mlir_opt`, `repeat` and (optionally) the array `extra` of flags for every
# run. Checks the tools, makes the work directory `$work` (kept when KEEP
# names one) and defines the measuring and arithmetic helpers.

timer=/usr/bin/time

for tool in "$orbek_opt" "$mlir_opt" "$timer"; do
  [[ -x "$tool" ]] || { echo "missing executable: $tool" >&2; exit 1; }
done

work="${KEEP:-$(mktemp -d)}"
mkdir -p "$work"
[[ -n "${KEEP:-}" ]] || trap 'rm -rf "$work"' EXIT

[[ -n "${extra+set}" ]] || extra=()

# run <tool> <input> [flags...]: prints "<seconds> <max RSS in KB>" of the
# fastest of $repeat runs (the RSS of that run). Time is the CPU time (user
# plus system) of the process, which other load on the machine disturbs
# less than the elapsed time.
run() {
  local tool="$1" input="$2" best="" line
  shift 2
  for ((i = 0; i < repeat; i++)); do
    line=$("$timer" -f "%U %S %M" "$tool" --allow-unregistered-dialect \
             "${extra[@]}" "$@" "$input" -o /dev/null 2>&1 >/dev/null |
           tail -n 1)
    [[ "$line" =~ ^[0-9.]+\ [0-9.]+\ [0-9]+$ ]] ||
      { echo "run failed: $tool $* $input: $line" >&2; exit 1; }
    line=$(awk '{ printf "%.2f %d", $1 + $2, $3 }' <<<"$line")
    if [[ -z "$best" ]] ||
       awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then
      best="$line"
    fi
  done
  echo "$best"
}

per_op_us() { awk -v t="$1" -v t0="$2" -v n="$3" 'BEGIN { printf "%.3f", (t - t0) * 1e6 / n }'; }
per_op_b() { awk -v m="$1" -v m0="$2" -v n="$3" 'BEGIN { printf "%.0f", (m - m0) * 1024 / n }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
