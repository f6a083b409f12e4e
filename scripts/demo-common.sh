# The steps the scripts share. Every script of this folder checks its command
# line with take_arguments (or, where its arguments go on to another program,
# answers --help with take_help) before it does anything else. The demos
# (scripts/demo-print, scripts/demo-manager, scripts/readme-screenshots) use
# the rest: the build of what is missing, the install into a private
# NUVARA_ROOT, the printer emulator, a private cupsd with a queue on it, and
# the service of that install; everything started is stopped on every way
# out, and when a step fails its logs are kept in the output folder. The
# sourcing demo sets, before it calls any of these:
#   demo    its name, the prefix of its messages
#   top     the top of the checkout
#   build   the build folder
#   out     the output folder (once it exists)
# and may add to kept_logs ("FILE NAME": FILE copied into $out as NAME when
# the script fails) and define on_stop, run once everything it started has
# been stopped.
# The private cupsd takes the helper programs of CUPS's own folder, the one
# CUPS_SERVERBIN names (as for CUPS's programs), else the system's
# (/usr/lib/cups or /usr/libexec/cups). Nothing there or elsewhere outside the
# demo's folders is written: the suite's filter and back end of an installed
# package are never taken nor changed.
# shellcheck shell=bash

# The script's usage: the comment lines of its header after the first line.
usage() { sed -n '2,/^[^#]/s/^# \{0,1\}//p' "$0"; }

# --help among the arguments: the usage on standard output, and the script
# ends there (0).
#   take_help ARGUMENT...
take_help() {
    local argument
    for argument in "$@"; do
        [ "$argument" != --help ] || {
            usage
            exit 0
        }
    done
}

# The command line, checked before anything is written: --help as
# take_help; an option the script does not take (any other argument that
# begins with "-"), an option without its value, or fewer than MIN or more
# than MAX other arguments: why, and the usage, on standard error, and the
# script ends there (2). A folder or file whose name begins with "-" is
# given as ./-NAME.
#   take_arguments MIN MAX [OPTION...] -- ARGUMENT...
# OPTION: --NAME for a switch, --NAME= for an option followed by its value.
take_arguments() {
    local min=$1 max=$2 options=" " count=0
    shift 2
    while [ "$1" != -- ]; do
        options+="$1 "
        shift
    done
    shift
    take_help "$@"
    while [ $# -gt 0 ]; do
        case $1 in
            -*)
                if [[ $options == *" $1= "* ]]; then
                    [ $# -ge 2 ] && [[ $2 != -* ]] || refuse_arguments "$1 needs a value"
                    shift
                elif [[ $options != *" $1 "* ]]; then
                    refuse_arguments "no option $1"
                fi
                ;;
            *) count=$((count + 1)) ;;
        esac
        shift
    done
    [ "$count" -ge "$min" ] || refuse_arguments "too few arguments"
    [ "$count" -le "$max" ] || refuse_arguments "too many arguments"
}
refuse_arguments() {
    echo "${0##*/}: $*" >&2
    usage >&2
    exit 2
}

fail() {
    echo "$demo: $*" >&2
    exit 1
}
say() { echo "$demo: $*"; }

# Standard input as the new content of FILE, with mode MODE (by default the
# one the umask gives): written into a new file beside it, then moved over
# the name, so that a link or a file found there is replaced and never
# written through.
#   new_file FILE [MODE] < CONTENT
new_file() {
    local file=$1 mode=${2:-} new
    [ -n "$mode" ] || mode=$(printf '%o' $((0666 & ~0$(umask))))
    new=$(mktemp "$file.XXXXXX") || fail "cannot write $file"
    if ! cat > "$new" || ! chmod "$mode" "$new" || ! mv -fT "$new" "$file"; then
        rm -f "$new"
        fail "cannot write $file"
    fi
}

# What `cmake --install` takes from the build folder: its programs (paths in
# the build folder) and the targets that make them. An install from a folder
# where one of them is missing fails.
install_programs="nuvmanager/Entry/nuvmanager nuvmanager/PermissionsCheck/permissions_check
    nuvservice/nuvservice nuvnotify/nuvnotify nuvupdate/nuvupdate tools/nuvcom/nuvcom
    tools/nuvsettings/nuvsettings tools/nuvprn/nuvprn modules/nuvdriver/nuvrasterizer
    modules/nuvdriver/nuvsrv common/kvdresource.rcc"
install_targets=(nuvmanager permissions_check nuvservice nuvnotify nuvupdate nuvcom nuvsettings nuvprn_program
    nuvrasterizer nuvsrv nuvcommon_font_resources)

# Configures the build folder, with the packages that takes
# (scripts/install-deps), when it is not configured yet.
configure_build() {
    [ ! -f "$build/CMakeCache.txt" ] || return 0
    say "configuring the build in $build"
    "$top/scripts/install-deps"
    cmake -G Ninja -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null ||
        fail "configuring the build failed"
}

# Builds the targets when one of the programs (paths below the build folder)
# is missing.
#   build_missing "PROGRAM..." TARGET...
build_missing() {
    local programs=$1 program missing=0
    shift
    for program in $programs; do
        [ -e "$build/$program" ] || missing=1
    done
    if [ $missing = 1 ]; then
        configure_build
        say "building the suite in $build"
        cmake --build "$build" -j "$(nproc)" --target "$@" || fail "the build failed"
    fi
}

# The tools of a private cupsd, and the group that owns the service's
# sockets.
need_cups_and_group() {
    # cupsd and lpadmin live in sbin, which a user's PATH often lacks.
    export PATH=$PATH:/usr/sbin:/sbin
    local tool
    for tool in cupsd lpadmin lp lpstat python3 "$@"; do
        command -v "$tool" > /dev/null || fail "$tool is not installed (scripts/install-deps)"
    done
    getent group _nuvara > /dev/null ||
        fail "no group _nuvara, which owns the service's sockets (scripts/install-deps makes it when run as root)"
}

# The private folders; from here on stop_all runs on every way out.
start_work() {
    # Short: cupsd's socket path must fit a Unix socket address.
    work=$(mktemp -d /tmp/nuvdemo-XXXXXX)
    root=$work/root
    cups=$work/cups
    pids=()
    kept_logs+=("$cups/log/error_log cupsd.log" "$work/service.out service.log" "$work/emulator.out emulator.log")
    trap stop_all EXIT
    trap 'exit 1' INT TERM HUP
}
kept_logs=()

stop_all() {
    local status=$?
    # The last started first: the service may still talk to the printer.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill -TERM "${pids[$i]}" 2> /dev/null || true
        for _ in $(seq 50); do
            kill -0 "${pids[$i]}" 2> /dev/null || break
            sleep 0.1
        done
        kill -KILL "${pids[$i]}" 2> /dev/null || true
        wait "${pids[$i]}" 2> /dev/null || true
    done
    ! declare -F on_stop > /dev/null || on_stop || true
    if [ $status -ne 0 ]; then
        local log
        for log in "${kept_logs[@]}"; do
            # One that cannot be kept does not stop the others nor the
            # clean-up.
            [ ! -s "${log% *}" ] || (new_file "$out/${log##* }" < "${log% *}") || true
        done
        echo "$demo: logs kept in $out" >&2
    fi
    rm -rf "$work"
    exit $status
}

# One JSON-RPC request to the service, or one control line to the emulator:
# the reply on standard output.
ask() { # socket request
    python3 - "$1" "$2" << 'EOF'
import json, socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(30)
s.connect(sys.argv[1])
s.sendall(sys.argv[2].encode() + (b"" if sys.argv[2].startswith("{") else b"\n"))
data = b""
while True:
    chunk = s.recv(65536)
    if not chunk:
        break
    data += chunk
    if not sys.argv[2].startswith("{") and data.endswith(b"\n"):
        break
    try:
        json.loads(data)
        break
    except ValueError:
        pass
print(data.decode(errors="replace").strip())
EOF
}
rpc() { # method params
    ask "$root/var/run/Trmx2Server00.sock" "{\"id\":\"1\",\"jsonrpc\":\"2.0\",\"method\":\"$1\",\"params\":$2}" 2> /dev/null || true
}
# Waits up to $1 s until the command "$2..." succeeds.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The suite, installed into the private root, which every program of the
# suite started from here works in.
install_suite() {
    say "installing the suite into a private NUVARA_ROOT"
    DESTDIR=$root cmake --install "$build" > "$work/install.log" 2>&1 || {
        cat "$work/install.log" >&2
        fail "cmake --install failed"
    }
    mkdir -p "$root/opt/nuvara/var/log" "$root/var/run" "$root/etc/printers"
    export NUVARA_ROOT=$root
    # CUPS runs the filter as lp: the way to the root must let it through.
    chmod 0711 "$work" "$root" "$root/var" "$root/var/run"
}

# The printer emulator, with the options given; sets port and uri, the form
# of a network printer's URI (the service takes its host and port).
start_emulator() {
    "$build/testing/emulator/nuvemu" --control "$work/emulator.sock" "$@" > "$work/emulator.out" 2>&1 &
    pids+=($!)
    wait_for 10 grep -q '^control ' "$work/emulator.out" || fail "the printer emulator did not start"
    port=$(sed -n 's/^port //p' "$work/emulator.out")
    uri=socket://127.0.0.1:$port/
}

# The private cupsd: its own folders and socket, no network port. As root it
# runs filters as lp and a back end that others may not execute as root;
# otherwise all as ourselves. Its clients started from here meet it
# (CUPS_SERVER, CUPS_SERVERROOT). Its helper folder links CUPS's helpers one
# by one, all but the suite's: the demo's filter and back end are wrappers of
# the private install's.
start_cupsd() {
    mkdir -p "$cups"/{root,spool/tmp,cache,state,log,serverbin/filter,serverbin/backend}
    chmod 0777 "$cups" "$cups"/{root,spool,spool/tmp,cache,state,log}
    local system_bin entry user group system_group
    if [ -n "${CUPS_SERVERBIN:-}" ]; then
        system_bin=$CUPS_SERVERBIN
        [ -d "$system_bin/backend" ] || fail "CUPS_SERVERBIN=$system_bin is no CUPS helper folder (it has no backend)"
    else
        system_bin=$(for dir in /usr/lib/cups /usr/libexec/cups; do [ -d $dir/backend ] && echo $dir && break; done)
        [ -n "$system_bin" ] || fail "the CUPS helper programs are not installed (cups-daemon)"
    fi
    # -T: a name never taken for a folder to link into. (An empty folder's
    # pattern stays as it is: no such entry.)
    for entry in "$system_bin"/*; do
        [ -e "$entry" ] || continue
        case ${entry##*/} in backend | filter) ;; *) ln -sT "$entry" "$cups/serverbin/${entry##*/}" ;; esac
    done
    for entry in "$system_bin"/filter/*; do
        [ -e "$entry" ] || continue
        case ${entry##*/} in nuvrasterizer) ;; *) ln -sT "$entry" "$cups/serverbin/filter/${entry##*/}" ;; esac
    done
    # CUPS gives its helpers a clean environment: wrappers run the installed
    # filter and back end inside the private root.
    cups_helper filter nuvrasterizer 0755
    cups_helper backend nuvsrv 0744
    if [ "$(id -u)" = 0 ]; then
        user=lp group=lp system_group=root
        getent group lp > /dev/null || group=nogroup
    else
        user=$(id -un) group=$(id -gn) system_group=$(id -gn)
    fi
    new_file "$cups/cups-files.conf" << EOF
User $user
Group $group
SystemGroup $system_group
ServerRoot $cups/root
ServerBin $cups/serverbin
DataDir /usr/share/cups
RequestRoot $cups/spool
TempDir $cups/spool/tmp
CacheDir $cups/cache
StateDir $cups/state
ErrorLog $cups/log/error_log
AccessLog $cups/log/access_log
PageLog $cups/log/page_log
Printcap $cups/printcap
FileDevice No
EOF
    new_file "$cups/cupsd.conf" << EOF
Listen $cups/cups.sock
LogLevel debug
MaxLogSize 0
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF
    # Its output beside the demo's own logs: others may write into its log
    # folder.
    cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" > "$work/cupsd.out" 2>&1 &
    pids+=($!)
    export CUPS_SERVER=$cups/cups.sock CUPS_SERVERROOT=$cups/root HOME=$work
    wait_for 20 scheduler_up || fail "the private cupsd did not start ($(cat "$work/cupsd.out"))"
}
scheduler_up() { [ "$(lpstat -r 2> /dev/null)" = "scheduler is running" ]; }
cups_helper() { # folder name mode
    local installed=$root/usr/lib/cups/$1/$2
    [ -x "$installed" ] || fail "the install holds no $installed"
    new_file "$cups/serverbin/$1/$2" "$3" < <(
        printf '#!/bin/sh\n[ $# -eq 0 ] && exec %s\nNUVARA_ROOT=%s exec %s "$@"\n' "$installed" "$root" "$installed"
    )
}

# The queue $queue of the private cupsd on the emulator, through the
# installed back end and the Corvel 2's PPD.
add_queue() {
    lpadmin -p "$queue" -E -v "nuvsrv:/$uri" -P "$root/opt/nuvara/share/ppd/nuvara-corvel2.ppd" \
        > "$work/lpadmin.log" 2>&1 || fail "lpadmin could not add the queue $queue: $(cat "$work/lpadmin.log")"
    say "private cupsd: queue $queue, device nuvsrv:/$uri"
}

# The service, from the install, in the private root; returns once it
# reaches the printer of $queue.
start_service() {
    "$root/opt/nuvara/bin/nuvservice" --console > "$work/service.out" 2>&1 &
    service=$!
    pids+=("$service")
    wait_for 30 listed || fail "the service never listed the queue $queue"
    wait_for 30 reaches || fail "the service never reached the printer of $queue"
    say "the service reaches the printer of $queue"
}
# A service that could not start (without the rights to give its sockets to
# the group _nuvara, for one) is told at once, with its last word.
listed() {
    kill -0 "$service" 2> /dev/null || fail "the service ended: $(tail -n 1 "$work/service.out")"
    rpc SUPERVISION.GetInfos '{}' | grep -q "\"$queue\":"
}
reaches() { rpc CMD.GetStatus "{\"device\":\"$queue\"}" | grep -q '"result"'; }
