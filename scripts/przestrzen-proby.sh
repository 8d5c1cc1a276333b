# What a release trial (scripts/sprawdz-wydanie) stands on: a block of this
# machine's ids, the namespaces its system lives in and their first process,
# entering them, the system's /dev, the emulator's handler, and the end of it
# all. Sourced by the trial, not run; its functions exit the script on a
# fault. What it promises, and proves on every run (sprawdz_przestrzen):
#
# Its root is no root here. The namespaces (user, mount, PID, IPC) map their
# ids 0-65535 to a block of this machine's ids that no account here has, no
# /etc/subuid range delegates and no process uses. Every process of their
# user namespace, wherever it lives, and every process of their PID
# namespace holds ids of that block alone, in each of its threads: real,
# effective, saved and file-system uids and gids, and its groups, for as
# long as it lives. That is what makes the root inside no root here: a
# process keeps the ids it has until it changes them, and the root inside
# may trace and so drive any process whose credentials belong to its user
# namespace, so one such process with this machine's uid 0 would be this
# machine's root for whoever is root inside. So nothing with this machine's
# ids ever enters that namespace: the first process is started with the
# block's ids and makes the namespaces itself (as any account may), and
# whatever enters them takes the block's ids before it does. The processes
# of this machine's root that work on the system's files stay in this
# machine's user namespace, where the root inside has no right over them,
# and outside the system's folder, which only this machine's root writes.
#
# What the inside sees of this machine: the system alone. Once it is made,
# the system is the root of the mount namespace and nothing else stays
# mounted there, so no process inside has this machine's files, its /proc
# or its other processes in view, and the inside can leave nothing on this
# machine's disks but in the system's folder, which goes with the trial.
# (The first process runs this machine's sleep, started before the system
# was made the root: its program and the libraries it maps, files anyone
# here may read, are what the inside may read of this machine, through
# /proc/1/exe, /proc/1/maps and /proc/1/mem; under emulation, so is the
# emulator, which runs its programs.)
# Its /dev is its own: the harmless devices (null, zero, full, random,
# urandom, tty), and a /dev/pts, /dev/shm and /dev/mqueue of its own
# instance, so that its shared memory, message queues and System V IPC
# objects end with it, and no terminal of this machine is in its view. It
# keeps nothing for a later run: the cached base is this machine's root's.
#
# What the machine's other users can reach: nothing.
# - Its setuid programs raise no one to root here, and no account here
#   shares an id with a process inside, so none can reach the system
#   through /proc/PID/root of one either. The system lives in a folder only
#   root and the root inside may enter.
# - It shares the machine's network, as its downloads need. So any account
#   here can reach an abstract socket a process inside listens on: the
#   picture's X server asks for a key (scripts/zrob-zrzut-sesji says so),
#   and tmux's socket is a file in a folder of its own. The other way, the
#   inside sees this machine's sockets in /proc/net and reaches what listens
#   on its loopback, as any account here does.
# - Under emulation, sudo needs the handler's flag C, which gives a foreign
#   setuid program its owner's rights (Debian registers the handler without
#   it). The flag is set in a binfmt_misc instance private to the trial's
#   user namespace (Linux 6.7 and later), which no process outside sees. An
#   older kernel refuses a user namespace that mount with EPERM; there, and
#   only on that error, the machine's handler gets C for the trial and is put
#   back byte for byte, on every exit but a SIGKILL, under one lock that
#   every trial of every release takes to change it. Meanwhile any user may
#   start any foreign setuid program of this machine with its owner's
#   rights. A handler that has C already is not taken for the machine's own:
#   the trial stops without touching it.
# - What they can see: the trial's processes in ps, with numeric ids, and
#   the names of its folders.
#
# What the inside holds of the caller: its output alone. The script closes
# every descriptor it was given but its output, takes its input from
# /dev/null, passes its output through cat, starts every command from an
# empty environment and leaves the caller's session keyring for one of its
# own, so no process inside holds the caller's terminal, files, sockets,
# variables or keys. Each process started inside has a session of its own
# and no controlling terminal; one that shared a terminal could type into it
# (TIOCSTI), which sudo prevents the same way.
#
# However it ends, it leaves nothing running and nothing locked. Whatever
# runs in the namespaces ends with their first process, which the kernel
# kills when the script dies, even by SIGKILL; the root inside may trace the
# first process and keep it from that, and the next run that takes the
# block kills it. What the script runs here dies with it too. INT, TERM,
# HUP and a broken output end the script through its clean-up, which no
# further signal stops: each command here that may take long runs in the
# background and is waited for, so a signal acts at once. The clean-up
# survives a signal to the script's whole process group, as timeout(1), a
# CI runner's cancel or a terminal's hangup sends: the relays of its output
# ignore it, a write to an output that died does not end the clean-up, and
# a relay whose pipe something still holds gets 5 s. The next run of a
# release removes what a killed one left in /var/tmp.

wspolna=/var/cache/sortowanie-babelkowe

# Descriptors that nothing started may hold: the locks.
zamki=()
zamknij_zamki() {
    local fd
    for fd in "${zamki[@]}"; do
        exec {fd}>&-
    done
}

# Closes every descriptor but the standard three and bash's own, the script
# it reads, which are the ones it was started with close-on-exec: the
# caller's (a caller's 255 among them: bash then reads from another), and,
# at the end, the locks and the copies bash keeps of an output redirected
# for a function that a signal cut short.
declare -A wlasne_bash=()
zamknij_deskryptory() {
    local fd n
    for fd in /proc/$$/fd/*; do
        n=${fd##*/}
        ((n <= 2)) || [[ -n ${wlasne_bash[$n]:-} ]] || exec {n}>&-
    done
}

# Runs the command that follows $1 in place of this subshell, so that the
# kernel kills it when the shell $1, its parent, dies (PR_SET_PDEATHSIG; it
# checks after the request that its parent still lives, since the kernel
# does not signal a death that came before).
czy_rodzic_zyje='[ "$PPID" = "$1" ] && shift && exec "$@"'
ginie_z() {
    local rodzic=$1
    shift
    exec setpriv --pdeathsig KILL -- sh -c "$czy_rodzic_zyje" sh "$rodzic" "$@"
}
# Each command here that may take long runs in the background, without the
# locks, and is waited for, so that a signal reaches the script's trap at
# once, not once the command has ended; it dies with the shell that started
# it. A failure returns its status to the caller, whose line the error trap
# names.
w_tle() {
    local rodzic=$BASHPID
    (zamknij_zamki && ginie_z "$rodzic" "$@") 0<&0 &
    wait "$!"
}
# What starts or enters the namespaces starts from an empty environment.
czyste_srodowisko=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin)

# The mounts of this machine's mount namespace, by id, and the pipes and
# sockets the caller gave, by device and inode: what the self-check must not
# find inside. What the caller gives beside its output stays outside: its
# descriptors, its environment (every command of the trial starts from an
# empty one) and its session keyring, which a process inside would possess.
declare -A montowania_maszyny=() od_wolajacego=()
odetnij_od_wolajacego() {
    local fd n id _ flagi cel
    while read -r id _; do
        montowania_maszyny[$id]=1
    done </proc/self/mountinfo
    for fd in /proc/$$/fd/*; do
        n=${fd##*/}
        flagi=$(sed -n 's/^flags:\t*//p' "/proc/$$/fdinfo/$n" 2>/dev/null) || continue
        if ((n > 2 && 8#$flagi & 8#2000000)); then
            wlasne_bash[$n]=1
            continue
        fi
        cel=$(readlink "$fd") || continue
        [[ $cel != pipe:* && $cel != socket:* ]] || od_wolajacego[$(stat -L -c '%d:%i' "$fd")]=$n
    done
    zamknij_deskryptory
    keyctl new_session >/dev/null
    exec </dev/null
    # The relays ignore the signals that end the script, so that they carry
    # its clean-up's messages however the signal was sent.
    if [[ /proc/self/fd/1 -ef /proc/self/fd/2 ]]; then
        exec > >(trap '' INT TERM HUP && exec cat) 2>&1
        przekaznik=($!)
    else
        exec > >(trap '' INT TERM HUP && exec cat)
        przekaznik=($!)
        exec 2> >(trap '' INT TERM HUP && exec cat >&2)
        przekaznik+=($!)
    fi
}

# After a pgrep: true where it found something, false where it found nothing
# (status 1), and the end of the script where it could not look.
bez_bledu_pgrep() {
    local stan=$?
    if ((stan > 1)); then
        echo "$0: pgrep failed with status $stan" >&2
        exit 1
    fi
    return "$stan"
}

# Waits up to $1 seconds for a command to succeed; fails naming what it
# waited for, $2.
czekaj_az() {
    local sekundy=$1 opis=$2 i
    shift 2
    for ((i = 0; ; i++)); do
        "$@" && return
        if ((i == sekundy * 100)); then
            echo "$0: waited $sekundy s in vain for $opis" >&2
            return 1
        fi
        sleep 0.01
    done
}

# The trial's block of ids, in $poczatek: the first block of 65536 from
# 0x56000000 on, in the range systemd-nspawn also takes its containers' ids
# from, that no other trial holds (a lock for each block, held while the
# script runs) and that no account, delegated range or process of this
# machine touches.
zajete_identyfikatory() {
    local delegowane=()
    [[ ! -e /etc/subuid ]] || delegowane+=(/etc/subuid)
    [[ ! -e /etc/subgid ]] || delegowane+=(/etc/subgid)
    {
        getent passwd | cut -d : -f 3
        getent group | cut -d : -f 3
        ps -e -o ruid=,euid=,suid=,rgid=,egid=,sgid= | tr -s ' ' '\n'
    } | awk -v od="$1" 'NF && $1 >= od && $1 < od + 65536 && !n++ { print }'
    cat /dev/null "${delegowane[@]}" |
        awk -F : -v od="$1" 'NF == 3 && $2 < od + 65536 && $2 + $3 > od && !n++ { print }'
}
# Kills the first process a killed run of the block left, which the block's
# lock file names, by its number, its start and the boot: no run holds the
# block now, so it is a leftover.
zabij_pozostalosc() {
    local pid start rozruch
    read -r pid start rozruch _ <"$plik_bloku" || return 0
    [[ $pid =~ ^[0-9]+$ && -n $start && $rozruch == "$(</proc/sys/kernel/random/boot_id)" ]] || return 0
    if [[ $(czas_startu "$pid" 2>/dev/null) == "$start" ]]; then
        echo "== the first process of a killed trial on this block still ran; killed"
        kill -KILL "$pid"
        czekaj_az 10 "the killed trial's first process to end" skonczyl_sie "$pid"
    fi
}
# Whether process $1 has ended: it is gone, or a zombie.
skonczyl_sie() {
    local stan_procesu litera
    stan_procesu=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    read -r litera _ <<<"${stan_procesu##*) }"
    [[ $litera == Z ]]
}
wybierz_blok() {
    local blok zajete blokada_id
    for ((blok = 0; ; blok++)); do
        if ((blok == 64)); then
            echo "$0: no free block of 65536 ids from 0x56000000 on for the trial's namespace" >&2
            exit 1
        fi
        poczatek=$((0x56000000 + blok * 65536))
        exec {blokada_id}<>"$wspolna/identyfikatory-$blok"
        if flock --nonblock "$blokada_id"; then
            # Named only while its lock is held: the clean-up empties it.
            plik_bloku=$wspolna/identyfikatory-$blok
            zabij_pozostalosc
            zajete=$(zajete_identyfikatory "$poczatek")
            if [[ -z $zajete ]]; then
                zamki+=("$blokada_id")
                return
            fi
            plik_bloku=
        fi
        exec {blokada_id}>&-
    done
}

# The trial's folder in /var/tmp, in $dom: root's, which the root inside
# may pass through (its group is the block's first id) to the system's own
# folder, $dom/system, and do nothing else in. So what this machine's root
# writes and reads there is out of the inside's reach, and no path it uses
# there can be turned by the inside to another place.
zrob_katalog() {
    dom=$(mktemp -d "/var/tmp/sortowanie-$1-XXXXXX")
    chgrp "$poczatek" "$dom"
    chmod 0710 "$dom"
    mkdir "$dom/system"
    chown "$poczatek:$poczatek" "$dom/system"
}

# New user, mount, PID and IPC namespaces whose ids 0-65535 are this
# machine's ids from $1 on, in $uchwyt their first process; the others enter
# them with nsenter, and all die with it. unshare makes them with the
# block's ids, and the first process has no other; where $1 is 0, the ids
# are this machine's own (the base system's namespaces, where debootstrap
# works as this machine's root). The first process dies with the script:
# the kernel kills unshare when the script dies, and the first process when
# unshare dies (PR_SET_PDEATHSIG, through setpriv and --kill-child). Each of
# the two checks after that that its parent still lives, since the kernel
# does not signal a death that came before the request; the first process
# reads its parent from the machine's /proc in its view. It holds no lock,
# so that if it ever outlived the script, the next run would not wait.
zrob_przestrzen() {
    local od=$1 rodzic moja_przestrzen
    blok_przestrzeni=$od
    (zamknij_zamki && cd / && exec setsid "${czyste_srodowisko[@]}" \
        setpriv --reuid="$od" --regid="$od" --clear-groups -- \
        setpriv --pdeathsig KILL -- sh -c '[ "$PPID" = "$1" ] && shift && exec "$@" "$$"' sh "$$" \
        unshare --user --mount --pid --ipc --fork --kill-child -- sh -c '
            read -r _ _ _ rodzic _ </proc/self/stat
            [ "$rodzic" = "$1" ] && exec sleep infinity >/dev/null 2>&1' uchwyt) &
    # A signal before this line still ends it: the clean-up kills every job.
    rodzic=$!
    przestrzenie+=("$rodzic")
    moja_przestrzen=$(readlink /proc/self/ns/user)
    nowa_przestrzen() {
        local jej_przestrzen
        kill -0 "$rodzic" 2>/dev/null || { echo "$0: unshare could not make the namespaces" >&2; exit 1; }
        jej_przestrzen=$(readlink "/proc/$rodzic/ns/user") || return
        [[ $jej_przestrzen != "$moja_przestrzen" ]]
    }
    czekaj_az 10 "unshare to make the namespaces" nowa_przestrzen
    echo "0 $od 65536" >"/proc/$rodzic/gid_map"
    echo "0 $od 65536" >"/proc/$rodzic/uid_map"
    uchwyt_dziala() {
        kill -0 "$rodzic" 2>/dev/null || { echo "$0: unshare ended before its first process started" >&2; exit 1; }
        uchwyt=$(pgrep -P "$rodzic") || bez_bledu_pgrep
    }
    czekaj_az 10 "the namespaces' first process" uchwyt_dziala
    przestrzenie[-1]="$rodzic $uchwyt"
    # The block's lock file names it, for the next run that takes the block:
    # a first process that the root inside kept from its parent-death signal
    # (it may trace it) would outlive this script, and only that run can
    # know it for a leftover.
    if ((od != 0)); then
        printf '%s %s %s\n' "$uchwyt" "$(czas_startu "$uchwyt")" "$(</proc/sys/kernel/random/boot_id)" >"$plik_bloku"
    fi
}
# When process $1 started, in clock ticks since boot: with its number, what
# names it across time.
czas_startu() {
    local stan pola
    stan=$(<"/proc/$1/stat") || return
    read -ra pola <<<"${stan##*) }"
    echo "${pola[19]}"
}
# Ends the namespaces of $1, "unshare's process and the first process", with
# every process in them: unshare first, which would otherwise report the
# first one's death.
zakoncz_przestrzen() {
    local czesci=($1)
    kill -KILL "${czesci[@]}" 2>/dev/null || true
    wait "${czesci[0]}" 2>/dev/null || true
}
# Commands as the namespaces' root, in a session of their own. The ids are
# the block's before nsenter enters the user namespace: as the block's first
# id, the namespace's owner, it may. The change of ids clears the
# parent-death signal, which is asked for again.
w_przestrzeni() {
    w_tle setsid --wait "${czyste_srodowisko[@]}" \
        setpriv --reuid="$blok_przestrzeni" --regid="$blok_przestrzeni" --clear-groups -- \
        setpriv --pdeathsig KILL -- sh -c "$czy_rodzic_zyje" sh "$BASHPID" \
        nsenter -t "$uchwyt" --user --mount --pid --ipc -S 0 -G 0 -- "$@"
}
# Commands as this machine's root in the mount and PID namespaces, who may
# enter the folders only root can and make device nodes: only where the
# namespaces' ids are this machine's own, so that no process of another id
# ever shares them.
jako_root_maszyny() {
    if ((blok_przestrzeni != 0)); then
        echo "$0: this machine's root enters no namespace of the block $blok_przestrzeni" >&2
        exit 1
    fi
    w_tle setsid --wait "${czyste_srodowisko[@]}" nsenter -t "$uchwyt" --mount --pid -- "$@"
}

# The system at $1 as a mount of its own, its /proc, and its /dev: this
# machine's harmless devices, bound one by one, and the rest of the
# namespaces' own instance.
zrob_proc_i_dev() {
    w_przestrzeni sh -ec '
mount --bind "$1" "$1"
mount -t proc proc "$1/proc"
dev=$1/dev
mount -t tmpfs -o nosuid,mode=0755 tmpfs "$dev"
for urzadzenie in null zero full random urandom tty; do
    : >"$dev/$urzadzenie"
    mount --bind "/dev/$urzadzenie" "$dev/$urzadzenie"
done
ln -s /proc/self/fd "$dev/fd"
ln -s /proc/self/fd/0 "$dev/stdin"
ln -s /proc/self/fd/1 "$dev/stdout"
ln -s /proc/self/fd/2 "$dev/stderr"
mkdir "$dev/pts" "$dev/shm" "$dev/mqueue"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$dev/pts"
ln -s pts/ptmx "$dev/ptmx"
mount -t tmpfs -o nosuid,nodev,mode=1777 tmpfs "$dev/shm"
mount -t mqueue -o nosuid,nodev,noexec mqueue "$dev/mqueue"' sh "$1"
}

# Makes the system at $1 the root of the namespaces' mount namespace and
# detaches the rest: from then on, nothing inside has this machine's files or
# /proc in view, the first process's root and folder included (it was
# started in /, which pivot_root moves), and every command in the namespaces
# runs the system's programs. So the root inside reaches no process outside
# its PID namespace, and can leave nothing on this machine's disks.
zamknij_w_systemie() {
    w_przestrzeni sh -ec 'cd "$1" && mkdir .stary-korzen && pivot_root . .stary-korzen' sh "$1"
    w_przestrzeni umount --lazy /.stary-korzen
    w_przestrzeni rmdir /.stary-korzen
}

# Streams this machine's folder $1, read by this machine's root, into the
# command that follows, which runs in the namespaces and reads a tar on its
# standard input; less what a top folder dev holds, as a base's device
# nodes, which the system does not get.
do_przestrzeni() {
    local zrodlo=$1 kopia tar_zrodla rodzic=$BASHPID
    shift
    exec {kopia}< <(ginie_z "$rodzic" "${czyste_srodowisko[@]}" tar -C "$zrodlo" --exclude='./dev/*' -cf - .)
    tar_zrodla=$!
    w_przestrzeni "$@" <&"$kopia"
    exec {kopia}<&-
    wait "$tar_zrodla"
}

# Registers the emulator's handler ($wpis, named $nazwa), with C, for the
# namespaces of $uchwyt: in a binfmt_misc instance of their own, mounted on
# $1, or, where the kernel has none to mount, on this machine, until the
# script ends.
binfmt=/proc/sys/fs/binfmt_misc
przywroc_obsluge=: stan_obslugi= stary_wpis= stary_wylaczony=false odmontuj_binfmt=false
obsluga_emulatora() {
    local blad flagi blokada_binfmt
    if blad=$(w_przestrzeni env LC_ALL=C mount -t binfmt_misc binfmt_misc "$1" 2>&1); then
        if ! w_przestrzeni sh -c 'echo "$2" >"$1/register"' sh "$1" "${wpis%:*}:OCPF"; then
            echo "$0: the emulator's handler could not be registered in the trial's own binfmt_misc" >&2
            exit 1
        fi
        return
    fi
    # What a kernel older than 6.7 says, binfmt_misc being no file system a
    # user namespace may mount there (EPERM); any other error is a fault.
    if [[ $blad != *': permission denied.'* ]]; then
        echo "$0: the trial's namespace could not mount a binfmt_misc of its own: $blad" >&2
        exit 1
    fi
    [[ $przywroc_obsluge == : ]] || return 0
    echo "== the trial's namespace cannot mount a binfmt_misc of its own, which takes Linux 6.7 (${blad%%$'\n'*}): the flag C is set on this machine's handler until the trial ends"
    exec {blokada_binfmt}>"$wspolna/binfmt"
    if ! flock --nonblock "$blokada_binfmt"; then
        echo "== waiting for another trial to put this machine's handler back (it holds $wspolna/binfmt)"
        w_tle flock "$blokada_binfmt"
    fi
    zamki+=("$blokada_binfmt")
    if ! mountpoint -q "$binfmt"; then
        mount -t binfmt_misc binfmt_misc "$binfmt"
        odmontuj_binfmt=true
    fi
    # The handler as it is, as a line for register, and whether it was
    # enabled: its status file gives the magic and the mask in hex, and an
    # extension with its dot.
    if [[ -e $binfmt/$nazwa ]]; then
        stan_obslugi=$(<"$binfmt/$nazwa")
        flagi=$(sed -n 's/^flags: //p' <<<"$stan_obslugi")
        if [[ $flagi == *C* ]]; then
            echo "$0: this machine's handler $nazwa has the flag C already, which Debian does not give it, so it is not the machine's own to put back: a trial killed by SIGKILL may have left it (flags: $flagi; echo -1 >$binfmt/$nazwa removes it, and Debian's line for it in /usr/lib/binfmt.d, written to $binfmt/register, puts it back)" >&2
            exit 1
        fi
        stary_wpis=$(awk -v n="$nazwa" '
            function x(s) { gsub(/../, "\\\\x&", s); return s }
            /^interpreter / { i = $2 } /^flags: / { f = $2 } /^offset / { o = $2 }
            /^magic / { m = x($2) } /^mask / { k = x($2) } /^extension / { e = substr($2, 2) }
            END { printf ":%s:%s:%s:%s:%s:%s:%s\n", n, (e == "" ? "M" : "E"), (e == "" ? o : ""), (e == "" ? m : e), k, i, f }
        ' <<<"$stan_obslugi")
        [[ ${stan_obslugi%%$'\n'*} != disabled ]] || stary_wylaczony=true
    fi
    przywroc_obsluge=przywroc
    [[ -z $stary_wpis ]] || echo -1 >"$binfmt/$nazwa"
    echo "${wpis%:*}:OCPF" >"$binfmt/register"
}
# Puts the machine's handler back and holds it to what it was; fails at the
# first step that fails.
przywroc() {
    local teraz
    if [[ -e $binfmt/$nazwa ]]; then
        echo -1 >"$binfmt/$nazwa" || return
    fi
    if [[ -n $stary_wpis ]]; then
        echo "$stary_wpis" >"$binfmt/register" || return
        if $stary_wylaczony; then
            echo 0 >"$binfmt/$nazwa" || return
        fi
        teraz=$(<"$binfmt/$nazwa") || return
        [[ $teraz == "$stan_obslugi" ]] || return
        echo "== this machine's handler $nazwa is back, byte for byte as it was"
    fi
    if $odmontuj_binfmt; then
        umount "$binfmt" || return
    fi
}

# The self-check of the promises above, on the namespaces of $uchwyt, whose
# system is at $1 and base at $2, while processes of each account inside
# run: the ids of every process the root inside can see, what each process
# inside holds, and whether any of the machine's accounts $3... reaches a
# setuid program of the system or of the base. Fails naming what it found.
sprawdz_przestrzen() {
    # The mount of the descriptor whose fdinfo is $1, by id, into mnt.
    montowanie() {
        local klucz reszta
        mnt=
        while read -r klucz reszta; do
            [[ $klucz != mnt_id: ]] || mnt=$reszta
        done <"$1"
    }
    local korzen=$1 baza=$2 obcy=("${@:3}") lista procesy=() proces stan_procesu stan terminal
    local pole a b c d reszta obce zle=0 zywe=0 w_systemie_procesy=() deskryptor n mnt cel opis
    local null programy=() program cele=() id dostep=0 folder watek kto zywy
    local -A montowania_systemu=()
    null=$(stat -L -c '%d:%i' /dev/null)
    # The mounts of the system, by id: all the namespaces see.
    while read -r id _; do
        montowania_systemu[$id]=1
    done <"/proc/$uchwyt/mountinfo"
    # Every process of the user namespace and of the PID namespace, and
    # every descendant of one, those of namespaces made inside included (a
    # zombie holds nothing; one that ended meanwhile is left out).
    lista=$({
        pgrep --ns "$uchwyt" --nslist user || bez_bledu_pgrep || true
        pgrep --ns "$uchwyt" --nslist pid || bez_bledu_pgrep || true
    } | sort -un)
    lista=$(ps -e -o pid=,ppid= | awk -v znalezione="$lista" '
        BEGIN { n = split(znalezione, z); for (i = 1; i <= n; i++) w[z[i]] = 1 }
        { rodzic[$1] = $2 }
        END { for (p in rodzic) for (q = p; q > 1; q = rodzic[q]) if (q in w) { print p; break } }' | sort -n)
    mapfile -t procesy <<<"$lista"
    for proces in "${procesy[@]}"; do
        [[ -n $proces ]] || continue
        stan_procesu=$(cat "/proc/$proces/stat" 2>/dev/null) || continue
        read -r _ _ _ _ terminal _ <<<"${stan_procesu##*) }"
        # Ids, root, folder and descriptors are each thread's own: a thread
        # may change its ids or unshare its descriptors alone. A process
        # lives while one of its threads does, though its first may have
        # ended; a thread that has ended holds nothing.
        zywy=
        for watek in "/proc/$proces/task/"*; do
            stan_procesu=$(cat "$watek/stat" 2>/dev/null) || continue
            read -r stan _ <<<"${stan_procesu##*) }"
            [[ $stan != Z ]] || continue
            zywy=${zywy:-$watek}
            kto="process $proces"
            [[ ${watek##*/} == "$proces" ]] || kto="thread ${watek##*/} of process $proces"
            # Its ids, as this machine sees them, all in the block.
            obce=
            while read -r pole a b c d reszta; do
                case $pole in
                    Uid: | Gid: | Groups:) ;;
                    *) continue ;;
                esac
                for id in $a $b $c $d $reszta; do
                    ((id >= poczatek && id < poczatek + 65536)) || obce+=" $pole $id"
                done
            done <"$watek/status" 2>/dev/null || continue
            if [[ -n $obce ]]; then
                echo "  $kto inside ($(cat "$watek/comm" 2>/dev/null)) holds ids of this machine's:$obce"
                zle=1
            fi
            # Its view: the system's root (no root to read: it ended
            # meanwhile), and a folder of the system's mounts.
            if [[ ! $watek/root -ef $korzen ]] && opis=$(readlink "$watek/root" 2>/dev/null); then
                echo "  $kto inside has another root: $opis"
                zle=1
            fi
            if exec {folder}<"$watek/cwd" 2>/dev/null; then
                montowanie "/proc/$BASHPID/fdinfo/$folder"
                exec {folder}<&-
                if [[ -z ${montowania_systemu[$mnt]:-} ]]; then
                    echo "  $kto inside has its folder outside the system: $(readlink "$watek/cwd")"
                    zle=1
                fi
            fi
            # Its descriptors: none of the caller's, and no file but of the
            # system's mounts and /dev/null, which the script gives.
            for deskryptor in "$watek/fd/"*; do
                n=${deskryptor##*/}
                montowanie "$watek/fdinfo/$n" 2>/dev/null || continue
                [[ -n $mnt ]] || continue
                cel=$(stat -L -c '%d:%i' "$deskryptor" 2>/dev/null) || continue
                opis=$(readlink "$deskryptor") || continue
                if [[ $opis == pipe:* || $opis == socket:* || $opis == anon_inode:* ]]; then
                    [[ -z ${od_wolajacego[$cel]:-} ]] && continue
                elif [[ $cel == "$null" || -n ${montowania_systemu[$mnt]:-} ]]; then
                    continue
                fi
                echo "  $kto inside holds a descriptor from outside: $n -> $opis"
                zle=1
            done
        done
        [[ -n $zywy ]] || continue
        zywe=$((zywe + 1))
        if ((terminal != 0)); then
            echo "  process $proces inside has a controlling terminal, device $terminal"
            zle=1
        fi
        # Every process of the PID namespace has the system for its root.
        # (Through a thread that lives: a first thread that has ended has no
        # root to reach.)
        if [[ $(readlink "$zywy/ns/pid" 2>/dev/null) == "$(readlink "/proc/$uchwyt/ns/pid")" ]]; then
            w_systemie_procesy+=("$zywy")
        fi
    done
    ((zle)) || echo "  $zywe processes inside: every one holds the block's ids alone, has the system for its root, and no terminal or descriptor from outside"
    # The setuid programs, by path and through /proc/PID/root of each process
    # whose root is the system's: every stat must fail. What nobody met is
    # shown for two of them.
    zbierz_programy() {
        (cd "$1" && find . -xdev -perm -4000 -type f -printf '%P\0') >"$dom/programy"
        mapfile -d '' -t programy <"$dom/programy"
    }
    zbierz_programy "$korzen"
    for program in "${programy[@]}"; do
        cele+=("$korzen/$program")
        for proces in "${w_systemie_procesy[@]}"; do
            cele+=("$proces/root/$program")
        done
    done
    zbierz_programy "$baza"
    for program in "${programy[@]}"; do
        cele+=("$baza/$program")
    done
    if ((zywe < 4 || ${#w_systemie_procesy[@]} < 3 || ${#cele[@]} == 0)); then
        echo "$0: found $zywe processes inside, ${#w_systemie_procesy[@]} in the system and ${#cele[@]} paths to setuid programs to try; a check of nothing proves nothing" >&2
        exit 1
    fi
    # Each probe runs as w_tle runs a command: without the locks, which an
    # account could otherwise take from it through /proc/PID/fd, in a
    # session of its own without the caller's terminal, and dying with the
    # script, which a stopped probe would otherwise outlive.
    for id in "${obcy[@]}"; do
        # A number the namespace's map can hold: setpriv would cut a larger
        # one to 32 bits, and 4294967296 to root.
        if [[ ! $id =~ ^[1-9][0-9]{0,4}$ ]] || ((id >= 65536)); then
            echo "$0: the system gave no account number to try: '$id'" >&2
            exit 1
        fi
        w_tle setsid --wait env -C / -i PATH=/usr/bin:/bin ID="$id" PRZYKLADY="$korzen/usr/bin/sudo $baza/usr/bin/mount" \
            setpriv --reuid="$id" --regid="$id" --clear-groups -- \
            setpriv --pdeathsig KILL -- sh -c "$czy_rodzic_zyje" sh "$BASHPID" \
            bash -c '
            osiagniete=0
            for cel; do
                if opis=$(stat -c %A -- "$cel" 2>&1); then
                    echo "  the id $ID of this machine reached $cel ($opis)"
                    osiagniete=$((osiagniete + 1))
                elif [[ $ID == 65534 && " $PRZYKLADY " == *" $cel "* ]]; then
                    echo "  nobody: $opis"
                fi
            done
            echo "  the id $ID of this machine: $osiagniete of $# paths to setuid programs reached"
            ((osiagniete == 0))' bash "${cele[@]}" || dostep=1
    done
    if ((zle)); then
        echo "$0: a process inside holds what the trial promised it would not" >&2
        exit 1
    fi
    if ((dostep)); then
        echo "$0: an account of this machine reached the trial's setuid programs" >&2
        exit 1
    fi
}

# What a run has set up on this machine, undone on every exit, failure
# included: the namespaces, with every process and mount in them, whatever
# else it started, the trial's folder, and the machine's handler where it
# had to be changed. No signal stops it, and neither does a write to an
# output that died: each step says for itself whether it failed.
przestrzenie=() dom= przekaznik=() plik_bloku=
sprzatnij() {
    local p i stan=0 zadania trwa
    trap '' INT TERM HUP PIPE
    trap - ERR
    set +e
    for p in "${przestrzenie[@]}"; do
        zakoncz_przestrzen "$p"
    done
    # The block's first process has ended: nothing for the next run to kill.
    [[ -z ${plik_bloku:-} ]] || : >"$plik_bloku"
    # Every job, unshare's among them where a signal came before its
    # namespaces were recorded; bash would report each.
    zadania=$(jobs -p)
    if [[ -n $zadania ]]; then
        kill -KILL $zadania 2>/dev/null
        wait $zadania 2>/dev/null
    fi
    if ! "$przywroc_obsluge"; then
        ! $stary_wylaczony || stary_wpis+=", disabled"
        echo "$0: could not put the handler $nazwa back as it was: $stary_wpis" >&2
        stan=1
    fi
    # Its mounts were never in this machine's view, so nothing under it is
    # mounted here.
    [[ -z $dom ]] || rm -rf --one-file-system "$dom" || stan=1
    # The relays end when nothing holds their pipes, which a process that was
    # handed one (through a socket, from inside) could keep open: they get 5 s.
    exec >/dev/null 2>&1
    zamknij_deskryptory
    for ((i = 0; i < 50; i++)); do
        trwa=false
        for p in "${przekaznik[@]}"; do
            skonczyl_sie "$p" || trwa=true
        done
        $trwa || break
        sleep 0.1
    done
    for p in "${przekaznik[@]}"; do
        kill -KILL "$p" 2>/dev/null
        wait "$p"
    done
    ((stan == 0)) || exit "$stan"
}
zacznij_sprzatanie() {
    trap sprzatnij EXIT
    trap 'trap "" INT TERM HUP PIPE; exit 1' INT TERM HUP PIPE
    # A command that fails ends the trial, which says which (-E: also inside
    # a function).
    trap 'echo "$0: line $LINENO failed with exit status $? (its last command: $BASH_COMMAND)" >&2' ERR
}
