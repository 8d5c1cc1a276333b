# The guard of scripts/uruchom-dokument, which runs a document's scripts and
# ends what they started. Imported, not run.
#
# The runner forks the guard, in a session of its own, which adopts all that
# the documents' shells leave (a subreaper) and runs each shell, in a session
# of its own, in turn. After each document, and however the runner ends
# (INT, TERM, HUP, and SIGKILL of it or its group, which close the pipe the
# guard watches), the guard sends all it adopted TERM, and KILL 2 s later,
# and removes the runner's working folder, while the runner waits for it.
# Beyond its reach: what a service starts for a command, what runs as
# another user (sudo passes TERM on), which it names 4 s on, and all of it
# where the guard itself gets a SIGKILL.
import contextlib, ctypes, os, select, shutil, signal, subprocess, sys, time


# The guard's descendants, less the dead that wait for their parent.
def potomkowie():
    rodzice = {}
    for pid in filter(str.isdigit, os.listdir('/proc')):
        with contextlib.suppress(OSError), open(f'/proc/{pid}/stat') as plik:
            stan, rodzic = plik.read().rsplit(')', 1)[1].split()[:2]  # the name may hold a )
            if stan != 'Z':
                rodzice[int(pid)] = int(rodzic)
    nasze = {os.getpid()}
    while nowe := {pid for pid, rodzic in rodzice.items() if rodzic in nasze} - nasze:
        nasze |= nowe
    return sorted(nasze - {os.getpid()})


# Ends them, as the header says.
def zakoncz():
    poczatek = time.monotonic()
    while (procesy := potomkowie()) and (uplynelo := time.monotonic() - poczatek) < 4:
        for pid in procesy:
            with contextlib.suppress(OSError):  # another user's, or gone
                os.kill(pid, signal.SIGTERM if uplynelo < 2 else signal.SIGKILL)
        time.sleep(0.1)
    if procesy:
        print(f'{sys.argv[0]}: still running 4 s on, started by a document: {procesy}', file=sys.stderr)


# The guard: in a session of its own, with the runner's signals held back
# (each shell it starts gets them back), runs the scripts in turn, up to the first that fails
# (status 1) or the end of the pipe rura, which comes however the runner ends.
def pilnuj(skrypty, katalog, rura):
    os.setsid()
    if ctypes.CDLL(None).prctl(36, 1, 0, 0, 0) != 0:  # PR_SET_CHILD_SUBREAPER
        print(f'{sys.argv[0]}: could not become the subreaper of the documents\' shells', file=sys.stderr)
        return 1
    try:
        for skrypt in skrypty:
            if select.select([rura], [], [], 0)[0]:  # the runner ended during the last clean-up
                return 1
            powloka = subprocess.Popen(['bash', '--noprofile', '--norc', skrypt], stdin=subprocess.DEVNULL,
                                       start_new_session=True, env=dict(os.environ, _katalog_znakow=katalog),
                                       preexec_fn=lambda: signal.pthread_sigmask(signal.SIG_SETMASK, []))
            konczy_sie = os.pidfd_open(powloka.pid)
            gotowe = select.select([rura, konczy_sie], [], [])[0]
            os.close(konczy_sie)
            if rura in gotowe or powloka.wait() != 0:
                return 1
            zakoncz()
        return 0
    finally:
        try:
            zakoncz()
        finally:  # even where its message finds no reader
            shutil.rmtree(katalog, ignore_errors=True)


# Runs the scripts under the guard, up to the first that fails, and returns
# the status: 1 where one failed, 128 + N where signal N ended the runner.
def uruchom(skrypty, katalog):
    # Held back from here on, in the guard too: the runner waits for one,
    # which ends the pipe, or for the guard's end.
    sygnaly = {signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGCHLD}
    signal.pthread_sigmask(signal.SIG_BLOCK, sygnaly)
    odczyt, zapis = os.pipe()
    if (straznik := os.fork()) == 0:
        os.close(zapis)
        os._exit(pilnuj(skrypty, katalog, odczyt))
    while True:
        sygnal = signal.sigwaitinfo(sygnaly).si_signo
        if sygnal != signal.SIGCHLD:
            os.close(zapis)
            koniec = os.waitpid(straznik, 0)
            break
        # Anyone may send a SIGCHLD, and the guard's stop sends one: only its end counts.
        if (koniec := os.waitpid(straznik, os.WNOHANG))[0]:
            break
    status = os.waitstatus_to_exitcode(koniec[1])
    status = 128 - status if status < 0 else status  # where a signal ended the guard
    return status if sygnal == signal.SIGCHLD else 128 + sygnal

