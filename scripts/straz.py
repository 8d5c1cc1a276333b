# The guard of scripts/uruchom-dokument: it runs a document's scripts, each
# in a shell of its own, and ends what they started. Imported, not run.
#
# Each shell runs in a session of its own, without the caller's terminal or
# descriptors. After each document, and however the runner ends (INT, TERM,
# HUP and SIGKILL included, to the runner or to its whole process group),
# what the shell started ends within 5 s: a guard process, in a session of
# its own, which ignores the signals that end the runner, waits for the end
# of a pipe only the runner writes, then sends TERM, and KILL 2 s later, to
# every process of the shell's session, every one that holds the run's
# marker in its environment (one that left the session and its parent:
# setsid, a daemon) and every descendant of either. The runner waits for the
# guard before it exits, and the guard removes the runner's working folder.
#
# It is no sandbox. A process that leaves the session, the marker and its
# parent, all three (env -i setsid -f sleep 1000), escapes it. What runs as
# another user it cannot signal: a command started with sudo gets the TERM
# that sudo passes on, and the runner names what still runs 4 s on.
import os, shutil, signal, subprocess, sys, time

SYGNALY = (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)


# The processes of the documents' shells in sesje (pids, as text): those of
# the shells' sessions, those with the marker in their environment, and their
# descendants; not the dead ones that wait for their parent.
def nasze(sesje, znacznik):
    rodzic, nasz = {}, set()
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open(f'/proc/{pid}/stat') as plik:
                stat = plik.read()
            # After the name, which may hold anything: state, parent, group, session.
            stan, rodzic_, _, sesja = stat[stat.rindex(')') + 2:].split()[:4]
            if stan == 'Z':
                continue
            rodzic[pid] = rodzic_
            if sesja in sesje:
                nasz.add(pid)
            with open(f'/proc/{pid}/environ', 'rb') as plik:
                if znacznik in plik.read().split(b'\0'):
                    nasz.add(pid)
        except (OSError, ValueError):
            continue
    while nowe := {p for p, r in rodzic.items() if r in nasz and p not in nasz}:
        nasz |= nowe
    return [int(p) for p in nasz if p in rodzic]


# Ends those processes, as the header says.
def zakoncz(sesje, znacznik):
    poczatek = time.monotonic()
    while procesy := nasze(sesje, znacznik):
        uplynelo = time.monotonic() - poczatek
        if uplynelo >= 4:
            print(f'{sys.argv[0]}: still running 4 s on, started by a document: {procesy}', file=sys.stderr)
            return
        for pid in procesy:
            try:
                os.kill(pid, signal.SIGTERM if uplynelo < 2 else signal.SIGKILL)
            except OSError:
                pass  # another user's, or gone
        time.sleep(0.1)


# Runs the scripts in turn, up to the first that fails; the status is 1
# where one failed. The guard removes the folder roboczy at the end.
def uruchom(skrypty, roboczy):
    # 128 random bits, which no environment holds by chance.
    klucz = os.urandom(16).hex()
    znacznik = f'URUCHOM_DOKUMENT={klucz}'.encode()
    # The guard, forked with the signals that end the runner ignored, leaves
    # the runner's session and reads, up to the end of the pipe, which comes
    # however the runner ends, the pid of the document's shell that runs, or
    # an empty line once its document is done.
    for s in SYGNALY:
        signal.signal(s, signal.SIG_IGN)
    odczyt, straz = os.pipe()
    if sys.stdout:
        sys.stdout.flush()
    straznik = os.fork()
    if straznik == 0:
        os.close(straz)
        os.setsid()
        sesje = set()
        with os.fdopen(odczyt) as rura:
            for wiersz in rura:
                sesje = {wiersz.strip()} - {''}
        try:
            zakoncz(sesje, znacznik)
        finally:
            shutil.rmtree(roboczy, ignore_errors=True)
            os._exit(0)
    os.close(odczyt)

    def przerwij(numer, _):
        for s in SYGNALY:
            signal.signal(s, signal.SIG_IGN)
        sys.exit(128 + numer)
    for s in SYGNALY:
        signal.signal(s, przerwij)
    try:
        for skrypt in skrypty:
            if sys.stdout:
                sys.stdout.flush()
            # The shell, in a session of its own, holds none of the runner's
            # descriptors but its outputs, and carries the marker.
            powloka = subprocess.Popen(['bash', '--noprofile', '--norc', skrypt],
                                       stdin=subprocess.DEVNULL, start_new_session=True,
                                       env=dict(os.environ, URUCHOM_DOKUMENT=klucz, _katalog_znakow=roboczy))
            os.write(straz, f'{powloka.pid}\n'.encode())
            status = powloka.wait()
            # What the document left running ends with it.
            zakoncz({str(powloka.pid)}, znacznik)
            os.write(straz, b'\n')
            if status != 0:
                return 1
        return 0
    finally:
        os.close(straz)
        os.waitpid(straznik, 0)
