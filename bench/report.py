"""Prints the figures that scripts/bench has gathered beside their targets. Exits with 1 if any is missed."""
import json
import sys
from pathlib import Path

tour, monkey, bench = (json.loads((Path(sys.argv[1]) / f"{name}.json").read_text()) for name in ("tour", "monkey", "bench"))


def benchmark(name):
    return next(run for run in bench["benchmarks"] if run["name"].startswith(name))


growth = benchmark("frameAmongHouses/4")["floors"] / benchmark("frameAmongHouses/1")["floors"] - 1
rows = [
    ("median frame, in floors", tour["frame_ms_p50"] / tour["floor_ms"], "at most", 5),
    ("  the same by processor time", tour["frame_cpu_ms_p50"] / tour["floor_cpu_ms"], "at most", 5),
    ("99th-percentile frame, in floors", tour["frame_ms_p99"] / tour["floor_ms"], "at most", 9),
    ("  the same by processor time", tour["frame_cpu_ms_p99"] / tour["floor_cpu_ms"], "at most", 9),
    ("draw calls in any frame", tour["draw_calls_max"], "at most", 120),
    ("heap allocations in a frame that creates nothing", tour["allocations_per_frame"], "at most", 0),
    ("peak memory, MiB", tour["peak_rss_mib"], "at most", 180),
    ("launch to the menu, s", tour["first_frame_s"], "at most", 0.8),
    ("Continue to the house, s", benchmark("enterTheHouse")["real_time"], "at most", 0.8),
    ("game seconds in a second, without drawing", monkey["game_seconds"] / monkey["wall_seconds"], "at least", 100),
    ("frame cost with four times the house, % up", growth * 100, "at most", 25),
]

print(f"\nThe floor is {tour['floor_ms']} ms, and the median frame {tour['frame_ms_p50']} ms.")
missed = False
for label, value, bound, target in rows:
    holds = value <= target if bound == "at most" else value >= target
    missed |= not holds
    print(f"{label:50}{value:9.4g}   {bound} {target:<5}{'' if holds else 'MISSED'}")
sys.exit(missed)
