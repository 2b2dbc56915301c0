# Runs Windows programs under Wine; needs common.sh.
#
# A run owns a pool of workers. A worker is a clone of the template prefix with a virtual display of its own, so that
# programs that run side by side cannot take each other's focus, cursor or clipboard. Workers start when they are first
# needed, and stop when the run ends.

cache=${XDG_CACHE_HOME:-$HOME/.cache}/tesklib
template=$cache/prefix-1  # Count up when make_template changes.

export WINEDEBUG=${WINEDEBUG:--all}
# With Wine's debugger on, a program that crashes may exit with 0.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=d"
# Wine takes the user's language, and the encoding of file names, from here.
export LC_ALL=C.UTF-8
# Wine's loader lies at a fixed address, and address randomisation starts the heap of its Linux side anywhere in the
# gigabyte behind it. Now and then that heap takes the page of shared system data that Wine must map 48 MB behind the
# loader, and the program ends with 1 before it starts ("failed to map the shared user data"). Without randomisation
# the heap starts right behind the loader.
unrandomised=(setarch "$(uname -m)" --addr-no-randomize)

make_template() {
    local -x WINEPREFIX=$template.new DISPLAY=
    rm -rf "$WINEPREFIX"
    "${unrandomised[@]}" wine wineboot --init || return
    # Without these fonts Tahoma and Marlett are substituted, and there are no Arabic glyphs.
    cp /usr/share/wine/fonts/*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$WINEPREFIX/drive_c/windows/Fonts" &&
        "${unrandomised[@]}" wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /f \
            /v Tahoma /t REG_MULTI_SZ /d 'DejaVuSans.ttf,DejaVu Sans' &&
        wineserver -w &&
        mv "$WINEPREFIX" "$template"
}

prepare_wine() {
    install_packages wine wine64 fonts-wine fonts-dejavu-core xvfb
    mkdir -p "$cache"
    (
        flock 9
        [[ ! -d $template ]] || exit 0
        say "making the Wine prefix $template (once)"
        make_template >"$cache/prefix.log" 2>&1 9>&- || fail "could not make the Wine prefix; see $cache/prefix.log"
    ) 9>"$cache/lock"
}

# Makes the pool for this script and for whatever it starts.
open_pool() {
    prepare_wine
    TESKLIB_POOL=$(mktemp -d "$cache/run-XXXXXX")
    export TESKLIB_POOL
    trap close_pool EXIT
    # A script that is killed outright runs no trap, so a watcher in a process group of its own stands by.
    (
        set -m
        { tail --pid=$$ -s 0.5 -f /dev/null && close_pool; } </dev/null &>/dev/null &
    )
}

close_pool() {
    local worker
    for worker in "$TESKLIB_POOL"/*/; do
        stop_worker "$worker" &
    done
    wait
    rm -rf "$TESKLIB_POOL"
}

# stop_worker DIR
stop_worker() {
    [[ -d $1 ]] || return 0
    TMPDIR=$1 WINEPREFIX=$1/prefix wineserver -k &>/dev/null || true
    [[ ! -s $1/display.pid ]] || kill "$(<"$1/display.pid")" 2>/dev/null || true
    rm -rf "$1"
}

# clone_prefix DPI: the files of the clone are hard links, so only new files may be written there.
clone_prefix() {
    mkdir "$WINEPREFIX"
    cp -al "$template/drive_c" "$WINEPREFIX"
    cp -a "$template"/{dosdevices,*.reg,.update-timestamp} "$WINEPREFIX"
    printf '\n[Control Panel\\\\Desktop]\n"LogPixels"=dword:%08x\n' "$1" >>"$WINEPREFIX/user.reg"
}

# start_display DIR
start_display() {
    # With no window manager, Wine has to draw captions and frames itself.
    printf '\n[Software\\\\Wine\\\\X11 Driver]\n"Decorated"="N"\n"Managed"="N"\n' >>"$WINEPREFIX/user.reg"
    local number
    mkfifo "$1/display.pipe"
    (
        setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$1/display.pipe" &
        echo $! >"$1/display.pid"
    )
    read -r number <"$1/display.pipe" || return
    echo ":$number" >"$1/display"
}

# start_worker DIR DPI [DISPLAY]
start_worker() {
    mkdir "$1" && clone_prefix "$2" || return
    if [[ ${3:-} ]]; then echo "$3" >"$1/display"; else start_display "$1" || return; fi
    local -x DISPLAY=$(<"$1/display") WINEDEBUG=-all
    wineserver -p || return
    # Wine's desktop ends a second after its last program, and is slow to start. An idle shell keeps it.
    mkfifo "$1/idle.pipe"
    setsid -f "${unrandomised[@]}" wine cmd <>"$1/idle.pipe"
    "${unrandomised[@]}" wine rundll32
}

# run_program DPI DISPLAY PROGRAM [ARGUMENT...]: on the first free worker; an empty DISPLAY means a virtual one.
run_program() {
    local dpi=$1 display=$2 index=0 worker status=0
    shift 2
    while worker=$TESKLIB_POOL/$dpi-$index; exec 9>"$worker.lock"; ! flock -n 9; do
        index=$((index + 1))
    done

    local -x WINEPREFIX=$worker/prefix TMPDIR=$worker
    if [[ ! -e $worker/ready ]]; then
        stop_worker "$worker"
        start_worker "$worker" "$dpi" "$display" </dev/null &>"$worker.log" 9>&- ||
            fail "could not start Wine and its display: $(<"$worker.log")"
    fi

    # A program that crashes or is killed may leave keys down or children running: its worker is not used again.
    rm -f "$worker/ready"
    DISPLAY=$(<"$worker/display") "${unrandomised[@]}" wine "$@" 9>&- || status=$?
    ((status > 1)) || : >"$worker/ready"
    return $status
}
