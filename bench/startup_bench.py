#!/usr/bin/env python3
"""Start-up bench: how soon zx_305's window is viewable, against the
smallest Qt window (build/bin/one_label_window) on the same X display.

The two programs start alternately, RUNS times each; a start counts from
the moment the process is launched until the X server maps its window
(MapNotify on the root window, read from `xev -root -event substructure`).
Each program starts in a scratch directory of its own, HOME and XDG
directories included, with a settings file that skips the first-start
dialogs and "On this day".

    bench/startup_bench.py [--runs 20] [--build build]

Needs DISPLAY (an X server: a desktop session, XWayland, or Xvfb with a
session bus of its own, as a desktop has one:
`dbus-run-session -- xvfb-run -a bench/startup_bench.py`) and xev (Debian
x11-utils). It
prints the median and quartiles of each and their ratio; the target is a
ratio of 1.25 at most. It also counts the shared objects each process has
mapped when its window appears (from /proc/PID/maps; the median over the
starts), the libraries a start loads.
"""
import argparse
import os
import queue
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=20)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("startup_bench: DISPLAY is not set; run it on an X display or under xvfb-run -a")
    if shutil.which("xev") is None:
        sys.exit("startup_bench: xev is missing (Debian package x11-utils)")
    bin_dir = os.path.abspath(os.path.join(args.build, "bin"))
    programs = {"one label": os.path.join(bin_dir, "one_label_window"),
                "zx_305": os.path.join(bin_dir, "zx_305")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"startup_bench: {path} is not built")

    events = queue.Queue()
    xev = subprocess.Popen(["xev", "-root", "-event", "substructure"], stdout=subprocess.PIPE,
                           text=True, bufsize=1)

    def read_events():
        for line in xev.stdout:
            if line.startswith("MapNotify"):
                events.put(time.monotonic())

    threading.Thread(target=read_events, daemon=True).start()
    time.sleep(0.5)

    scratch = tempfile.mkdtemp(prefix="zx-startup-bench-")
    times = {name: [] for name in programs}
    libraries = {name: [] for name in programs}
    try:
        for run in range(args.runs):
            order = list(programs.items())
            if run % 2:
                order.reverse()
            for name, path in order:
                elapsed, mapped = time_to_map(path, scratch, events)
                times[name].append(elapsed)
                libraries[name].append(mapped)
    finally:
        xev.terminate()
        shutil.rmtree(scratch, ignore_errors=True)

    for name, values in times.items():
        q = statistics.quantiles(values, n=4)
        print(f"{name:>10}: median {statistics.median(values) * 1000:6.1f} ms"
              f"  (quartiles {q[0] * 1000:.1f} to {q[2] * 1000:.1f} ms, {len(values)} starts),"
              f" {statistics.median(libraries[name]):.0f} shared objects")
    ratio = statistics.median(times["zx_305"]) / statistics.median(times["one label"])
    print(f"     ratio: {ratio:.2f} (target 1.25 at most)")


def prepare_directory(directory):
    os.makedirs(directory, exist_ok=True)
    for sub in ("home", "config", "data", "cache", "runtime"):
        os.makedirs(os.path.join(directory, sub), mode=0o700, exist_ok=True)


def environment(directory):
    env = dict(os.environ)
    env.update(HOME=os.path.join(directory, "home"),
               XDG_CONFIG_HOME=os.path.join(directory, "config"),
               XDG_DATA_HOME=os.path.join(directory, "data"),
               XDG_CACHE_HOME=os.path.join(directory, "cache"),
               XDG_RUNTIME_DIR=os.path.join(directory, "runtime"))
    return env


def time_to_map(path, scratch, events):
    directory = os.path.join(scratch, os.path.basename(path))
    prepare_directory(directory)
    settings = os.path.join(directory, "zxalman3.ini")
    if path.endswith("zx_305") and not os.path.exists(settings):
        make_settings(path, directory)
    while not events.empty():
        events.get_nowait()
    start = time.monotonic()
    process = subprocess.Popen([path], cwd=directory, env=environment(directory),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = events.get(timeout=20)
        libraries = shared_objects(process.pid)
    finally:
        process.terminate()
        process.wait()
    time.sleep(0.2)
    return mapped - start, libraries


# The number of distinct shared objects process `pid` has mapped.
def shared_objects(pid):
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split()[-1] for line in maps if len(line.split()) >= 6}
    return sum(1 for path in paths if ".so" in os.path.basename(path))


# The program writes its settings on the first start; that start is
# answered offscreen and its first-start flag and "On this day" turned off.
def make_settings(path, directory):
    env = environment(directory)
    env["QT_QPA_PLATFORM"] = "offscreen"
    process = subprocess.Popen([path], cwd=directory, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    settings = os.path.join(directory, "zxalman3.ini")
    for _ in range(100):
        if os.path.exists(settings):
            break
        time.sleep(0.05)
    time.sleep(0.3)
    process.terminate()
    process.wait()
    with open(settings, "rb") as file:
        lines = file.read().split(b"\r\n")
    lines[SHOW_ON_THIS_DAY_LINE] = b"0"
    with open(settings, "wb") as file:
        file.write(b"\r\n".join(lines))


# The line of ShowOnThisDayAtStartup in zxalman3.ini, counted from 0: after
# the five characters of the zone text, the sixteenth value.
SHOW_ON_THIS_DAY_LINE = 5 + 15


if __name__ == "__main__":
    main()
