# shellcheck shell=bash
# Stage timing for .ci/run (sourced): `stage "name: what it does"` starts a
# stage and ends the one before it; when the run ends, passed or failed, the
# duration of each stage and the total are printed.
ci_stage_name=
ci_stage_start=
ci_run_start=$(date +%s)
ci_timings=()

ci_end_stage() {
    [ -n "$ci_stage_name" ] || return 0
    local took=$(($(date +%s) - ci_stage_start))
    ci_timings+=("$(printf '%6d s  %s' "$took" "$ci_stage_name")")
    echo "== $ci_stage_name: $took s"
    ci_stage_name=
}

stage() {
    ci_end_stage
    ci_stage_name=${1%%:*}
    ci_stage_start=$(date +%s)
    echo "== $1"
}

# ci_report [STATUS]: the run's status, or the last command's.
ci_report() {
    local status=${1:-$?}
    ci_end_stage
    echo "== stage durations"
    printf '%s\n' "${ci_timings[@]}"
    printf '%6d s  total' "$(($(date +%s) - ci_run_start))"
    [ "$status" -eq 0 ] && echo || echo " (failed)"
}
trap ci_report EXIT
