"""Many boards at once: wall time from the start to every board verified for
1, 2, 4 and 6 modelled boards (board-sim --throttle --flash-timing at 921600
baud), through the command line and through the station window, against one
board alone; the event loop's longest stall while 6 boards are written; the
processor time per board; and 6 boards under several limits.

    parallel.py BUILD_DIR

bench/run.sh runs it after bench.py. BENCH_PARALLEL_RUNS (default 3) sets the
runs of each figure; the runs of the different board counts alternate, so a
change of load on the shared machine hits them alike.
"""
import os
import shutil
import statistics
import subprocess
import sys
import time

# The harness of bench.py: its paths, its temporary folder, its display and
# environment for the programs, and its list of children to end.
import bench as harness

BUILD = harness.BUILD
BIN = harness.BIN
INSTALLER = os.path.join(BUILD, "src", "app", "vantor-installer")
RUNS = int(os.environ.get("BENCH_PARALLEL_RUNS", "3"))
COUNTS = [1, 2, 4, 6]
# Targets: the time of n boards against one board's.
TARGETS = {4: 1.25, 6: 1.6}
STALL_TARGET_MS = 50

work = harness.work
children = harness.children


def loadavg():
    return " ".join(open("/proc/loadavg").read().split()[:3])


def env_for(home, boards, display):
    env = harness.base_env(home, display)
    env["VTINST_SIMULATED_BOARD"] = ",".join(boards)
    return env


def start_boards(count):
    boards = []
    for i in range(count):
        flash = os.path.join(work, "flash-%d.bin" % i)
        if os.path.exists(flash):
            os.remove(flash)
        process = subprocess.Popen(
            [harness.PATHS["board_sim"], "--port", "0", "--once", "--flash", flash, "--throttle",
             "--flash-timing", "--mac", "24:0a:c4:00:00:%02x" % (i + 1)],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        children.append(process)
        port = harness.wait_for_line(process, "listening on 127.0.0.1:")
        boards.append((process, "socket://127.0.0.1:" + port))
    return boards


def finish_boards(boards):
    for process, _ in boards:
        if process.wait(timeout=60) != 0:
            raise RuntimeError("a simulated board reported a failed session")
        process.stdout.close()
        children.remove(process)


def through_command_line(count, display):
    boards = start_boards(count)
    env = env_for(harness.new_home("parallel"), [url for _, url in boards], None)
    start = time.monotonic()
    done = subprocess.run([INSTALLER, "--write", "--limit", str(max(count, 1))], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=300)
    wall = time.monotonic() - start
    if done.returncode != 0:
        raise RuntimeError("vantor-installer --write failed: %s" % done.stderr.decode())
    finish_boards(boards)
    return {"wall_s": wall}


def through_station(count, display, mode="window", limit=None):
    boards = start_boards(count)
    env = env_for(harness.new_home("parallel"), [url for _, url in boards], display)
    done = subprocess.run([os.path.join(BIN, "bench-station"), mode, str(limit or count)],
                          env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          timeout=300)
    report = dict(line.split(" ", 1) for line in done.stdout.decode().splitlines())
    if done.returncode != 0 or int(report.get("verified", 0)) != count:
        raise RuntimeError("bench-station failed: %s" % report)
    finish_boards(boards)
    return {"wall_s": int(report["wall_us"]) / 1e6,
            "stall_ms": int(report["stall_us"]) / 1e3,
            "cpu_s_per_board": (int(report["cpu_self_us"]) + int(report["cpu_children_us"]))
            / 1e6 / count,
            "cpu_self_s": int(report["cpu_self_us"]) / 1e6}


def med(values):
    return statistics.median(values)


def span(values, fmt="%.2f"):
    return (fmt + " [" + fmt + "-" + fmt + "]") % (med(values), min(values), max(values))


def main():
    print("Parallel writes. Machine: %d cores, load average %s" % (os.cpu_count(), loadavg()))
    display, _ = harness.start_display()
    results = {}
    for run in range(RUNS):
        # Alternate the order, so that a change of load hits all counts alike.
        order = COUNTS if run % 2 == 0 else list(reversed(COUNTS))
        for count in order:
            for way, measure in (("command line", through_command_line),
                                 ("station", through_station)):
                one = measure(count, display)
                for key, value in one.items():
                    results.setdefault((way, count, key), []).append(value)
        print("  run %d done, load average %s" % (run + 1, loadavg()), flush=True)

    missed = False
    print("\nWall time from the start to every board verified, seconds, median [min-max] "
          "of %d runs" % RUNS)
    for way in ("command line", "station"):
        one = med(results[(way, 1, "wall_s")])
        for count in COUNTS:
            values = results[(way, count, "wall_s")]
            ratio = med(values) / one
            target = TARGETS.get(count)
            verdict = ""
            if target:
                met = ratio <= target
                missed = missed or not met
                verdict = "target %.2fx %s" % (target, "met" if met else "MISSED")
            print("  %-13s %d boards  %s s  ratio %.2f  %s" % (way, count, span(values), ratio,
                                                            verdict))
    stalls = results[("station", 6, "stall_ms")]
    met = med(stalls) < STALL_TARGET_MS
    missed = missed or not met
    print("\nLongest event loop stall, station window, 6 boards: %s ms (target < %d ms) %s"
          % (span(stalls, "%.1f"), STALL_TARGET_MS, "met" if met else "MISSED"))
    print("\nProcessor time per board (program and esptool), station window:")
    for count in COUNTS:
        print("  %d boards  %s s per board; the program itself %s s" % (
            count, span(results[("station", count, "cpu_s_per_board")]),
            span(results[("station", count, "cpu_self_s")])))

    print("\n6 boards under a limit, station without window:")
    limits = {}
    for run in range(RUNS):
        for limit in ([2, 3, 4, 6] if run % 2 == 0 else [6, 4, 3, 2]):
            limits.setdefault(limit, []).append(
                through_station(6, None, "core", limit)["wall_s"])
    for limit in sorted(limits):
        print("  limit %d  %s s" % (limit, span(limits[limit])))
    print("\nLoad average at the end: %s" % loadavg(), flush=True)
    return 1 if missed else 0


if __name__ == "__main__":
    try:
        status = main()
    finally:
        for child in children:
            if child.poll() is None:
                child.kill()
                child.wait()
        shutil.rmtree(work, ignore_errors=True)
    sys.exit(status)
