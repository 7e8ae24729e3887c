"""Runs every benchmark side by side with its yardstick and prints the ratios.

    bench.py BUILD_DIR

bench/run.sh builds the drivers and calls this. Each figure is the median of
several runs (with min and max); the runs of a figure and of its yardstick
alternate, so that a change of load on the machine hits both alike. Every
program runs with a temporary HOME, on a private Xvfb display, against the
simulated board and loopback servers only.
"""
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1])
PATHS = json.load(open(os.path.join(BUILD, "bench", "paths.json")))
BIN = PATHS["bin_dir"]
HERE = os.path.dirname(os.path.abspath(__file__))
PYTHON = "/usr/bin/python3"

RUNS = int(os.environ.get("BENCH_RUNS", "7"))
# Start-ups are short and the noisiest figures; they get more runs.
STARTUP_RUNS = RUNS + 4
THROTTLED_RUNS = int(os.environ.get("BENCH_THROTTLED_RUNS", "5"))
DOWNLOAD_RATE = 1024 * 1024  # bytes a second, for each download
ALL = "flash modelled startup app downloads download-memory latency"
# The image size that the installer accepts at most (firmwareImage::maxSize).
LARGEST_IMAGE = 0x140000

# The server's address when no server is wanted: nothing listens on port 1,
# so the installer's request is refused at once. It is https, as the real
# address is, so that Qt loads its TLS support as it does for users.
NO_SERVER = "https://127.0.0.1:1/api/v2/installer"

FLASH_ARGUMENTS = [
    "--chip", "esp32", "--port", None, "--baud", "921600",
    "--before", "default_reset", "--after", "hard_reset",
    "write_flash", "-z", "--flash_mode", "qio", "--flash_freq", "80m",
    "--flash_size", "detect",
    "0xe000", "boot_app0.bin", "0x1000", "bootloader_qio_80m.bin",
    "0x8000", "VantorApp.ino.partitions.bin", "0x10000", None,
]
# The bare esptool, timed by the shell as a user timing it would:
#   bash -c SHELL_TIMED bash DATA_DIR ARGUMENTS...
SHELL_TIMED = ('cd "$1" && shift && t0=$EPOCHREALTIME && esptool "$@" > esptool.out 2>&1; '
               'rc=$?; t1=$EPOCHREALTIME; echo "flash_us $(( ${t1/./} - ${t0/./} ))"; exit $rc')
VARIANT_IMAGES = ["VantorApp.ino.bin", "morvane.bin", "tilsor.bin", "perilo.bin"]

work = tempfile.mkdtemp(prefix="vtinst-bench-")
children = []


def log_file(name):
    return open(os.path.join(work, name + ".log"), "ab")


def new_home(name):
    home = tempfile.mkdtemp(prefix=name + "-", dir=work)
    os.chmod(home, 0o700)
    return home


def base_env(home, display):
    env = dict(os.environ)
    for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                 "VTINST_SIMULATED_BOARD", "SESSION_MANAGER"):
        env.pop(name, None)
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": home,
        "VTINST_SERVER_URL": NO_SERVER,
        "PATH": PATHS["esptool_dir"] + os.pathsep + os.environ.get("PATH", ""),
        "ESPTOOL_CFGFILE": PATHS["esptool_cfg"],
        "LC_ALL": "C.UTF-8",
    })
    if display:
        env["DISPLAY"] = display
        env["QT_QPA_PLATFORM"] = "xcb"
    else:
        env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def parse_report(text):
    report = {}
    for line in text.splitlines():
        key, _, value = line.partition(" ")
        report[key] = value
    return report


def run_driver(command, env, name, cwd=None, timeout=120):
    """Runs a driver to its end; returns its report and the start time."""
    start = time.monotonic_ns()
    with log_file(name) as err:
        done = subprocess.run(command, env=env, cwd=cwd, stdout=subprocess.PIPE,
                              stderr=err, stdin=subprocess.DEVNULL, timeout=timeout)
    report = parse_report(done.stdout.decode())
    if done.returncode != 0 or "error" in report:
        raise RuntimeError("%s failed (%d): %s; see %s" % (
            " ".join(command[:2]), done.returncode, report.get("error", ""),
            os.path.join(work, name + ".log")))
    return report, start


def wait_for_line(process, prefix, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        line = process.stdout.readline().decode()
        if line.startswith(prefix):
            return line[len(prefix):].strip()
        if not line and process.poll() is not None:
            break
    raise RuntimeError("no '%s' from %s" % (prefix, process.args[0]))


class Board:
    """The simulated board for one esptool session."""

    def __init__(self, throttle, timing=False, latency=0):
        flash = os.path.join(work, "board-flash.bin")
        command = [PATHS["board_sim"], "--port", "0", "--once", "--flash", flash]
        if throttle:
            command.append("--throttle")
        if timing:
            command.append("--flash-timing")
        if latency:
            command += ["--latency", str(latency)]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE,
                                        stderr=log_file("board-sim"))
        children.append(self.process)
        self.url = "socket://127.0.0.1:" + wait_for_line(self.process, "listening on 127.0.0.1:")

    def finish(self):
        if self.process.wait(timeout=30) != 0:
            raise RuntimeError("the simulated board reported a failed session")
        self.process.stdout.close()
        children.remove(self.process)


def start_display():
    if not shutil.which("Xvfb"):
        return None, None
    read_end, write_end = os.pipe()
    process = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log_file("xvfb"))
    os.close(write_end)
    children.append(process)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise RuntimeError("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return ":" + number.decode().strip(), process


class Series:
    def __init__(self, label, unit, scale):
        self.label, self.unit, self.scale, self.values = label, unit, scale, []

    def add(self, value):
        self.values.append(value / self.scale)

    def median(self):
        return statistics.median(self.values)

    def summary(self):
        return "%s %s [%s-%s]" % (fmt(self.median()), self.unit, fmt(min(self.values)),
                                  fmt(max(self.values)))


def fmt(value):
    if value >= 100:
        return "%.0f" % value
    if value >= 10:
        return "%.1f" % value
    return "%.2f" % value


results = []
infos = []


def figure(title, ours, theirs, target, limit, note=""):
    """One line of the result table: our median against the yardstick's."""
    ratio = ours.median() / theirs.median()
    results.append((title, ours, theirs, ratio, target, ratio <= limit, note))
    print_figure(results[-1])


def print_figure(result):
    title, ours, theirs, ratio, target, met, note = result
    print("\n%s" % title)
    print("  %-32s %s  (n=%d)" % (ours.label, ours.summary(), len(ours.values)))
    print("  %-32s %s  (n=%d)" % (theirs.label, theirs.summary(), len(theirs.values)))
    print("  ratio %.3f   target %s   %s%s" % (ratio, target, "met" if met else "MISSED",
                                               ("   " + note) if note else ""), flush=True)


def info(title, *series):
    """Figures without a yardstick or target."""
    infos.append((title, series))
    print("\n%s" % title)
    for one in series:
        print("  %-32s %s  (n=%d)" % (one.label, one.summary(), len(one.values)), flush=True)


def esptool_without_stub():
    """A copy of the provisioned esptool without the ESP32 flasher stub, whose
    launcher asks for the ROM loader; returns the folder of its launcher."""
    source = os.path.dirname(PATHS["esptool_dir"])
    copy = os.path.join(work, "esptool-rom-loader")
    if not os.path.isdir(copy):
        shutil.copytree(source, copy, symlinks=True)
        stub = os.path.join(copy, "usr", "lib", "python3", "dist-packages", "esptool",
                            "targets", "stub_flasher", "stub_flasher_32.json")
        if os.path.exists(stub):
            os.remove(stub)
    return os.path.join(copy, "bin")


def alternate(index, first, second):
    if index % 2 == 0:
        first()
        second()
    else:
        second()
        first()


def bench_flash(display):
    home = new_home("flash")
    env = base_env(home, display)

    def through_robot(series):
        board = Board(False)
        env["VTINST_SIMULATED_BOARD"] = board.url
        report, _ = run_driver([os.path.join(BIN, "bench-flash")], env, "bench-flash")
        board.finish()
        series.add(int(report["flash_us"]))
        return report["data_dir"]

    # A warm-up, which also sets up the data directory that both flash from.
    data_dir = through_robot(Series("", "", 1))

    def bare(series):
        board = Board(False)
        arguments = list(FLASH_ARGUMENTS)
        arguments[3] = board.url
        arguments[-1] = os.path.join(data_dir, "VantorApp.ino.bin")
        report, _ = run_driver(["bash", "-c", SHELL_TIMED, "bash", data_dir] + arguments,
                               env, "bare-esptool")
        board.finish()
        series.add(int(report["flash_us"]))

    ours = Series("Robot (bench-flash)", "s", 1e6)
    theirs = Series("esptool from a shell", "s", 1e6)
    for index in range(RUNS):
        alternate(index, lambda: through_robot(ours), lambda: bare(theirs))
    figure("1a. Flash overhead, unthrottled: four images through the Robot vs the bare esptool",
           ours, theirs, "<= 1.03", 1.03)


def bench_modelled_flash(display):
    """The four images on the modelled board (921600-baud link, a real flash's
    erase and program times), with the flasher stub and with the ROM loader:
    through the Robot alone, through the whole window, and the bare esptool."""
    home = new_home("modelled")
    window_home = new_home("modelled-window")
    # The window's first start fills its data directory; the Robot's driver
    # fills its own.
    run_driver([os.path.join(BIN, "bench-app")], base_env(window_home, display), "bench-app")
    loaders = (("flasher stub", PATHS["esptool_dir"]), ("ROM loader", esptool_without_stub()))
    series = {}
    for name, _ in loaders:
        series[name] = {
            "robot": Series("Robot (bench-flash)", "s", 1e6),
            "window": Series("whole window (bench-app --flash)", "s", 1e6),
            "bare": Series("esptool from a shell", "s", 1e6),
            "progress": Series("first progress, %s" % name, "s", 1e6),
            "stall": Series("longest standstill, %s" % name, "s", 1e6),
        }
    enumeration = Series("BoardPortFinder::systemPorts()", "ms", 1000)
    data_dir = None

    def env_for(home_dir, esptool_dir):
        env = base_env(home_dir, display)
        env["PATH"] = esptool_dir + os.pathsep + os.environ.get("PATH", "")
        return env

    def robot(name, esptool_dir):
        nonlocal data_dir
        board = Board(True, True)
        env = env_for(home, esptool_dir)
        env["VTINST_SIMULATED_BOARD"] = board.url
        report, _ = run_driver([os.path.join(BIN, "bench-flash")], env, "bench-flash")
        board.finish()
        series[name]["robot"].add(int(report["flash_us"]))
        data_dir = report["data_dir"]

    def window(name, esptool_dir):
        board = Board(True, True)
        env = env_for(window_home, esptool_dir)
        env["VTINST_SIMULATED_BOARD"] = board.url
        report, _ = run_driver([os.path.join(BIN, "bench-app"), "--flash"], env,
                               "bench-app-flash")
        board.finish()
        series[name]["window"].add(int(report["flash_us"]))
        series[name]["progress"].add(int(report["first_progress_us"]))
        series[name]["stall"].add(int(report["longest_progress_stall_us"]))
        enumeration.add(int(report["enumerate_us"]))

    def bare(name, esptool_dir):
        board = Board(True, True)
        arguments = list(FLASH_ARGUMENTS)
        arguments[3] = board.url
        arguments[-1] = os.path.join(data_dir, "VantorApp.ino.bin")
        report, _ = run_driver(["bash", "-c", SHELL_TIMED, "bash", data_dir] + arguments,
                               env_for(home, esptool_dir), "bare-esptool")
        board.finish()
        series[name]["bare"].add(int(report["flash_us"]))

    for index in range(THROTTLED_RUNS):
        for name, esptool_dir in loaders[index % 2:] + loaders[:index % 2]:
            steps = [robot, window, bare]
            for offset in range(3):
                steps[(index + offset) % 3](name, esptool_dir)

    for (robot_title, window_title), (name, _) in zip((("1b", "1c"), ("1d", "1e")), loaders):
        runs = series[name]
        figure("%s. Flash on the modelled board at 921600 baud, %s: the Robot vs the bare esptool"
               % (robot_title, name), runs["robot"], runs["bare"], "<= 1.03", 1.03)
        figure("%s. The same through the whole window (what the user waits for) vs the bare "
               "esptool" % window_title, runs["window"], runs["bare"], "<= 1.03", 1.03)
    stub, rom = series["flasher stub"], series["ROM loader"]
    figure("1f. Flasher stub vs ROM loader through the whole window, modelled board",
           relabelled(stub["window"], "whole window, flasher stub"),
           relabelled(rom["window"], "whole window, ROM loader"), "stub faster", 1.0)
    info("1g. Upgrade pressed to the first progress report (the first, smallest image's)",
         stub["progress"], rom["progress"])
    info("1h. Longest time the progress stands still, Upgrade pressed to success",
         stub["stall"], rom["stall"])
    info("1i. Serial port enumeration on pressing Upgrade (this machine's ports)", enumeration)


def relabelled(series, label):
    copy = Series(label, series.unit, 1)
    copy.values = list(series.values)
    return copy


def bench_startup(display):
    minimal_start = Series("minimal window", "ms", 1e6)
    https_start = Series("minimal window, https request", "ms", 1e6)
    first_start = Series("installer, first start", "ms", 1e6)
    later_start = Series("installer, later start", "ms", 1e6)
    minimal_rss = Series("minimal window", "MiB", 1024)
    https_rss = Series("minimal window, https request", "MiB", 1024)
    first_rss = Series("installer, first start", "MiB", 1024)
    app_rss = Series("installer, later start", "MiB", 1024)
    later_home = new_home("later")

    def start(program, home, series, rss, arguments=()):
        report, begun = run_driver([os.path.join(BIN, program)] + list(arguments),
                                   base_env(home, display), program)
        series.add(int(report["shown_ns"]) - begun)
        if rss is not None:
            rss.add(int(report["idle_rss_kb"]))

    # Warm the file cache and the display, and make the later start's data directory.
    start("bench-minimal", new_home("minimal"), Series("", "", 1), None)
    start("bench-app", later_home, Series("", "", 1), None)

    runs = [lambda: start("bench-minimal", new_home("minimal"), minimal_start, minimal_rss),
            lambda: start("bench-minimal", new_home("minimal"), https_start, https_rss,
                          ["--https", NO_SERVER]),
            lambda: start("bench-app", new_home("first"), first_start, first_rss),
            lambda: start("bench-app", later_home, later_start, app_rss)]
    for index in range(STARTUP_RUNS):
        for offset in range(len(runs)):
            runs[(index + offset) % len(runs)]()

    info("2a. Start-up, later start: process start to main window shown, beside the minimal "
         "window", later_start, minimal_start)
    figure("2c. Start-up, later start, against the minimal window that makes one https request",
           later_start, https_start, "<= 1.3", 1.3)
    first_extra = first_start.median() - later_start.median()
    figure("2b. Start-up, first start (empty data directory) against a later start",
           first_start, later_start, "first start adds <= 100 ms", 1 + 100 / later_start.median(),
           "adds %.0f ms" % first_extra)
    info("3a. Memory, idle after start-up: resident set size, beside the minimal window",
         app_rss, minimal_rss)
    figure("3c. Memory, idle, against the minimal window that makes one https request",
           app_rss, https_rss, "<= 1.2", 1.2)
    figure("3d. Memory, idle after a first start (empty data directory), against the same",
           first_rss, https_rss, "<= 1.25", 1.25)
    return https_rss


def bench_flash_in_app(display, https_rss):
    peak = Series("installer, peak during a flash", "MiB", 1024)
    app_gap = Series("installer during a flash", "ms", 1000)
    baseline_gap = Series("minimal window, bare esptool", "ms", 1000)
    flash_home = new_home("app-flash")

    def app_flash():
        board = Board(False)
        env = base_env(flash_home, display)
        env["VTINST_SIMULATED_BOARD"] = board.url
        report, _ = run_driver([os.path.join(BIN, "bench-app"), "--flash"], env, "bench-app-flash")
        board.finish()
        peak.add(int(report["flash_peak_rss_kb"]))
        app_gap.add(int(report["longest_gap_us"]))

    def baseline():
        # The same probe in the minimal program while the bare tool flashes
        # beside it: what the machine alone costs the event loop.
        board = Board(False)
        env = base_env(new_home("probe"), display)
        probe = subprocess.Popen([os.path.join(BIN, "bench-minimal"), "--probe"], env=env,
                                 stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 stderr=log_file("bench-minimal-probe"))
        children.append(probe)
        wait_for_line(probe, "probing")
        data_dir = os.path.join(flash_home, ".local", "share", "VovezuvIzodedaro")
        arguments = list(FLASH_ARGUMENTS)
        arguments[3] = board.url
        arguments[-1] = os.path.join(data_dir, "VantorApp.ino.bin")
        with log_file("bare-esptool") as err:
            subprocess.run(["esptool"] + arguments, env=env, cwd=data_dir,
                           stdout=err, stderr=err, check=True, timeout=120)
        probe.stdin.close()
        baseline_gap.add(int(wait_for_line(probe, "longest_gap_us")))
        probe.wait(timeout=10)
        children.remove(probe)
        board.finish()

    app_flash()  # warm-up, and the data directory for the baseline
    peak.values.clear()
    app_gap.values.clear()
    for index in range(max(5, RUNS - 2)):
        alternate(index, app_flash, baseline)

    figure("3b. Memory, peak during a flash (esptool's own process not counted), against the "
           "minimal window that makes one https request", peak, https_rss, "<= 1.3", 1.3)
    figure("4. Responsiveness: longest time the event loop does not turn",
           app_gap, baseline_gap, "installer under 50 ms", 50 / baseline_gap.median(),
           "installer's worst %.1f ms" % max(app_gap.values))


def bench_downloads():
    site = os.path.join(work, "site")
    os.makedirs(os.path.join(site, "fw"))
    os.makedirs(os.path.join(site, "api", "v2"))
    for image in VARIANT_IMAGES:
        shutil.copy(os.path.join(PATHS["firmware_dir"], image), os.path.join(site, "fw", image))
    server, base = serve(site, DOWNLOAD_RATE)
    keys = ["VantorApp_ESP32", "VantorApp_morvane", "VantorApp_tilsor", "VantorApp_perilo"]
    document = {
        "installer": {"version": PATHS["version"], "update_message": "", "url": {}},
        "env": [{"name": key, "url": base + "/fw/" + image}
                for key, image in zip(keys, VARIANT_IMAGES)],
    }
    with open(os.path.join(site, "api", "v2", "installer"), "w") as f:
        json.dump(document, f)

    together = Series("the installer's four downloads", "s", 1e6)
    longest = Series("longest single download", "s", 1e6)

    def all_four():
        env = base_env(new_home("download"), None)
        env["VTINST_SERVER_URL"] = base + "/api/v2/installer"
        report, _ = run_driver([os.path.join(BIN, "bench-download"), "all"], env, "bench-download")
        together.add(int(report["all_us"]))

    def one_by_one():
        env = base_env(new_home("download"), None)
        times = []
        for image in VARIANT_IMAGES:
            report, _ = run_driver([os.path.join(BIN, "bench-download"), "one",
                                    base + "/fw/" + image], env, "bench-download")
            times.append(int(report["one_us"]))
        longest.add(max(times))

    for index in range(max(5, RUNS - 2)):
        alternate(index, all_four, one_by_one)
    stop(server)
    figure("5. Downloads: four images at %d KiB/s each, together vs the longest alone"
           % (DOWNLOAD_RATE // 1024), together, longest, "<= 1.2", 1.2)


def serve(site, rate):
    """Starts the throttled server on a folder; returns its process and base URL."""
    server = subprocess.Popen([PYTHON, os.path.join(HERE, "throttled_server.py"), site,
                               str(rate)], stdout=subprocess.PIPE, stderr=log_file("server"))
    children.append(server)
    return server, "http://127.0.0.1:" + wait_for_line(server, "listening on 127.0.0.1:")


def stop(process):
    process.terminate()
    process.wait()
    children.remove(process)


def bench_download_memory():
    """What one download of the largest image the installer accepts adds to
    the resident memory at its peak, against the size of its body."""
    site = os.path.join(work, "site-memory")
    os.makedirs(os.path.join(site, "fw"))
    with open(os.path.join(site, "fw", "large.bin"), "wb") as f:
        f.write(os.urandom(LARGEST_IMAGE))
    with open(os.path.join(site, "fw", "small.bin"), "wb") as f:
        f.write(os.urandom(1024))
    server, base = serve(site, 8 * DOWNLOAD_RATE)
    added = Series("memory added by the download", "MiB", 1024)
    body = Series("the body", "MiB", 1024)
    for _ in range(max(5, RUNS - 2)):
        env = base_env(new_home("download-memory"), None)
        report, _ = run_driver([os.path.join(BIN, "bench-download"), "memory",
                                base + "/fw/large.bin", base + "/fw/small.bin"], env,
                               "bench-download-memory")
        added.add(int(report["added_peak_kb"]))
        body.add(int(report["bytes"]) / 1024)
    stop(server)
    figure("6. Memory added by downloading a %.1f MB image, against its body" % (LARGEST_IMAGE / 1e6),
           added, body, "<= 2", 2.0)


def bench_latency(display):
    """The four images on the modelled board behind a USB bridge whose
    latency timer is 16 ms (an FTDI bridge's default) or 1 ms, through the bare
    esptool, with the flasher stub and with the ROM loader."""
    home = new_home("latency")
    env = base_env(home, display)
    # The installer's first start puts the images into its data directory.
    run_driver([os.path.join(BIN, "bench-app")], env, "bench-app")
    data_dir = os.path.join(home, ".local", "share", "VovezuvIzodedaro")
    loaders = (("flasher stub", PATHS["esptool_dir"]), ("ROM loader", esptool_without_stub()))
    series = {(name, latency): Series("%s, %d ms timer" % (name, latency), "s", 1e6)
              for name, _ in loaders for latency in (16, 1)}

    def flash(name, esptool_dir, latency):
        board = Board(True, True, latency)
        arguments = list(FLASH_ARGUMENTS)
        arguments[3] = board.url
        arguments[-1] = os.path.join(data_dir, "VantorApp.ino.bin")
        flash_env = dict(env)
        flash_env["PATH"] = esptool_dir + os.pathsep + os.environ.get("PATH", "")
        report, _ = run_driver(["bash", "-c", SHELL_TIMED, "bash", data_dir] + arguments,
                               flash_env, "bare-esptool")
        board.finish()
        series[(name, latency)].add(int(report["flash_us"]))

    for index in range(THROTTLED_RUNS):
        for name, esptool_dir in loaders:
            alternate(index, lambda: flash(name, esptool_dir, 1),
                      lambda: flash(name, esptool_dir, 16))
    for number, (name, _) in zip(("7a", "7b"), loaders):
        figure("%s. Bridge latency timer 1 ms against 16 ms, modelled board, %s"
               % (number, name), series[(name, 1)], series[(name, 16)], "1 ms faster", 1.0)


def warn_if_busy():
    # Fuzzers are the heaviest neighbours on the shared machine.
    busy = subprocess.run(["pgrep", "-f", "fuzz_"], stdout=subprocess.PIPE).stdout.split()
    if busy:
        print("Warning: %d fuzzing processes are running beside the benchmarks." % len(busy))


def main():
    load = open("/proc/loadavg").read().split()[:3]
    print("Machine: %d cores, load average %s; Qt platform %s" % (
        os.cpu_count(), " ".join(load), "xcb on Xvfb" if shutil.which("Xvfb") else "offscreen"))
    version = subprocess.run(["esptool", "version"], env=base_env(work, None),
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT).stdout.decode()
    print("esptool: %s" % version.strip().splitlines()[-1])
    warn_if_busy()
    print("Medians of the runs, [min-max]; ratio = ours / yardstick.", flush=True)

    display, _ = start_display()
    started = time.monotonic()
    only = os.environ.get("BENCH_ONLY", ALL).split()
    if "flash" in only:
        bench_flash(display)
    if "modelled" in only:
        bench_modelled_flash(display)
    if "startup" in only or "app" in only:
        https_rss = bench_startup(display)
    if "app" in only:
        bench_flash_in_app(display, https_rss)
    if "download-memory" in only:
        bench_download_memory()
    if "latency" in only:
        bench_latency(display)
    if "downloads" in only:
        bench_downloads()

    warn_if_busy()
    print("\nSummary (%.0f s)" % (time.monotonic() - started))
    for title, _, _, ratio, target, met, note in results:
        print("  %-7s ratio %6.3f  target %-28s %s" % (
            title.split(" ", 1)[0], ratio, target, ("met" if met else "MISSED")
            + (" (" + note + ")" if note else "")))
    for title, series in infos:
        print("  %-7s %s" % (title.split(" ", 1)[0], ", ".join(
            "%s %s %s" % (one.label, fmt(one.median()), one.unit) for one in series)))
    return 0 if all(result[5] for result in results) else 1


if __name__ == "__main__":
    try:
        status = main()
    finally:
        for child in children:
            if child.poll() is None:
                child.send_signal(signal.SIGTERM)
                try:
                    child.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    child.kill()
        if os.environ.get("BENCH_KEEP"):
            print("Logs kept in %s" % work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    sys.exit(status)
