#!/usr/bin/env python3
"""Starts the game again and again on one data folder, kills it with SIGKILL at random moments and
checks after every kill that each save left behind parses and never goes back in time, and that no
save ever had to be set aside as corrupt.

Usage: kill_test.py GAME ASSETS DATA_DIR [--kills N] [--seed S] [--wait SECONDS] [-- extra game args]

With `-- --autoplay` the runs play on from where the last one was killed (fights, purchases,
level ends), so the kills land while saves are written; --wait is the longest wait before a kill.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time


def read_saves(data_dir):
    saves = {}
    for name in sorted(os.listdir(data_dir)):
        path = os.path.join(data_dir, name)
        if name.endswith(".corrupt"):
            raise AssertionError(f"a save was set aside as corrupt: {name}")
        if not name.endswith(".save"):
            continue
        with open(path, "rb") as f:
            raw = f.read()
        try:
            saves[name] = json.loads(raw)
        except ValueError as e:
            raise AssertionError(f"{name} does not parse ({e}): {raw[:200]!r}")
        if not isinstance(saves[name], dict):
            raise AssertionError(f"{name} is not a record: {raw[:200]!r}")
    return saves


def check_progress(before, after):
    """Counters that only grow must never shrink: a kill leaves the old or the new file."""
    user_before = before.get("UserData.save", {})
    user_after = after.get("UserData.save")
    if user_before and user_after is None:
        raise AssertionError("UserData.save vanished")
    if user_after is not None:
        old, new = user_before.get("SessionCount", 0), user_after.get("SessionCount", 0)
        if new < old:
            raise AssertionError(f"SessionCount went back from {old} to {new}")
    player_before = before.get("PlayerData.save", {})
    player_after = after.get("PlayerData.save")
    if player_before and player_after is None:
        raise AssertionError("PlayerData.save vanished")
    if player_after is not None:
        for key in ("LevelNumber", "levelNumber", "Level"):
            if key in player_before and key in player_after and player_after[key] < player_before[key]:
                raise AssertionError(f"{key} went back from {player_before[key]} to {player_after[key]}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("data_dir")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=7)
    parser.add_argument("--wait", type=float, default=0.08)
    argv = sys.argv[1:]
    extra = argv[argv.index("--") + 1:] if "--" in argv else []
    args = parser.parse_args(argv[:argv.index("--")] if "--" in argv else argv)

    shutil.rmtree(args.data_dir, ignore_errors=True)
    os.makedirs(args.data_dir)
    rng = random.Random(args.seed)
    kills = runs = 0
    saves = {}
    started = time.monotonic()
    while kills < args.kills:
        seconds = rng.choice([2, 10, 60, 120])
        cmd = [args.game, "--headless", "--seconds", str(seconds), "--data-dir", args.data_dir,
               "--assets", args.assets, "--seed", str(rng.randrange(1 << 30))] + extra
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        time.sleep(rng.uniform(0.0, args.wait))
        if proc.poll() is None:
            proc.send_signal(signal.SIGKILL)
            kills += 1
        _, err = proc.communicate()
        runs += 1
        if proc.returncode not in (0, -signal.SIGKILL):
            raise AssertionError(f"run {runs} ended with {proc.returncode}: {err.decode(errors='replace')[-2000:]}")
        after = read_saves(args.data_dir)
        check_progress(saves, after)
        saves = after
    # One clean run at the end: whatever the kills left, the game starts and cleans up after them.
    done = subprocess.run([args.game, "--headless", "--seconds", "2", "--data-dir", args.data_dir,
                           "--assets", args.assets] + extra, capture_output=True)
    if done.returncode != 0:
        raise AssertionError(f"the run after the kills failed: {done.stderr.decode(errors='replace')[-2000:]}")
    final = read_saves(args.data_dir)
    check_progress(saves, final)
    leftovers = [n for n in os.listdir(args.data_dir) if n.endswith(".tmp")]
    if leftovers:
        raise AssertionError(f"temporary files left after a clean start: {leftovers}")
    player = final.get("PlayerData.save", {})
    print(f"{kills} kills in {runs} runs over {time.monotonic() - started:.1f} s; saves: {sorted(final)}; "
          f"sessions: {final.get('UserData.save', {}).get('SessionCount')}; level {player.get('LevelToLoad')}, "
          f"quest {player.get('QuestLog', {}).get('Index')}, metal {player.get('Currency', {}).get('Metal')}")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
