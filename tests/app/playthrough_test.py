#!/usr/bin/env python3
"""Plays the game headless by itself (--autoplay) on a fresh data folder and checks what each
level leaves behind: the chain's log lines in order, the player save, the publisher's level
progressions and analytics records, and no error or exception in the log.

It plays the same game in two data folders at once and checks after each level that both runs
wrote the same bytes: saves, preferences, SDK records and the log.

Usage: playthrough_test.py GAME ASSETS WORK_DIR [--seed S]
"""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

LEVEL_CHAIN = ["Level Loaded", "Ready to play", "Start playing"]
BOOT_CHAIN = ["App start", "Game Load", "Finished Loading", "[Framework] Wait for remote config",
              "Remote config fetched with success in 0.6s"] + LEVEL_CHAIN
END_CHAIN = ["Level Success", "Reload Level"] + LEVEL_CHAIN
CHAIN_LINES = set(BOOT_CHAIN + END_CHAIN)
# Simulated seconds a run may take; the bot ends it at the start of the next level.
SECONDS = 3000


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    # Remote values arrive half a second in, so the start chain logs no time-out error.
    with open(os.path.join(folder, "remote-config.json"), "w") as f:
        json.dump({"readyAfterSeconds": 0.5}, f)


def play(game, assets, folder, seed, levels):
    cmd = [game, "--headless", "--autoplay", "--levels", str(levels), "--seconds", str(SECONDS), "--deterministic",
           "--seed", str(seed), "--data-dir", folder, "--assets", assets]
    run = subprocess.run(cmd, capture_output=True)
    out = run.stdout.decode(errors="replace")
    err = run.stderr.decode(errors="replace")
    if run.returncode != 0:
        raise AssertionError(f"{' '.join(cmd)} ended with {run.returncode}: {err[-2000:]}")
    return out, err


def records(folder, name):
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def check_log(out, err):
    bad = [line for line in (out + err).splitlines() if "[Error]" in line or "[Exception]" in line or "error:" in line]
    if bad:
        raise AssertionError(f"errors logged: {bad[:5]}")
    chain = [line for line in out.splitlines() if line in CHAIN_LINES or line.startswith("Remote config")]
    expected = BOOT_CHAIN + END_CHAIN
    if chain != expected:
        raise AssertionError(f"chain {chain}, expected {expected}")


def check_save(folder, level):
    with open(os.path.join(folder, "PlayerData.save")) as f:
        save = json.load(f)
    if save["LevelToLoad"] != level:
        raise AssertionError(f"next level {save['LevelToLoad']}, expected {level}")
    if save["PortalOpened"]:
        raise AssertionError("the portal flag is still set")
    # The next level has started: its first quest, nothing counted yet.
    if save["QuestLog"] != {"Index": 0, "Advancement": 0, "IsOverriding": False}:
        raise AssertionError(f"quest state not reset: {save['QuestLog']}")
    if save["Shop"] != {"NewRobotIndex": 0, "UpgradesCount": 0}:
        raise AssertionError(f"shop counters not reset: {save['Shop']}")
    robots = [r["Robot"] for r in save["Inventory"]["Robots"]]
    # The first level's shop sells B01 (2) first.
    if len(robots) < 2 or 2 not in robots:
        raise AssertionError(f"the roster lacks the bought robot: {robots}")
    return save


def check_progressions(folder, levels_played, next_first):
    calls = [(r["call"], r["level"]) for r in records(folder, "publisher.jsonl") if r["call"].startswith("Progression")]
    if any(c == "ProgressionFailed" for c, _ in calls):
        raise AssertionError(f"a failure was reported: {calls}")
    # Each level's four quests, numbered on from the previous level's: every one started and
    # completed, the completion of quest n before the start of quest n + 1.
    for n in range(1, 4 * levels_played + 1):
        if ("ProgressionStart", n) not in calls or ("ProgressionComplete", n) not in calls:
            raise AssertionError(f"quest {n} not started and completed: {calls}")
        if calls.index(("ProgressionComplete", n)) < calls.index(("ProgressionStart", n)):
            raise AssertionError(f"quest {n} completed before it started: {calls}")
    if calls[-1] != ("ProgressionStart", next_first):
        raise AssertionError(f"the next level's first quest did not start: {calls[-3:]}")
    events = [r.get("event") for r in records(folder, "analytics.jsonl")]
    if "RemoteConfig:RemoteConfigs:PriceFactor:1" not in events:
        raise AssertionError(f"the remote values were not reported: {events[:5]}")


def compare(folders, logs):
    if logs[0] != logs[1]:
        a, b = logs[0].splitlines(), logs[1].splitlines()
        first = next((i for i in range(min(len(a), len(b))) if a[i] != b[i]), min(len(a), len(b)))
        raise AssertionError(f"the logs differ from line {first + 1}: {a[first:first + 2]} / {b[first:first + 2]}")
    names = [sorted(os.listdir(f)) for f in folders]
    if names[0] != names[1]:
        raise AssertionError(f"different files: {names}")
    for name in names[0]:
        with open(os.path.join(folders[0], name), "rb") as fa, open(os.path.join(folders[1], name), "rb") as fb:
            if fa.read() != fb.read():
                raise AssertionError(f"{name} differs between the two runs")
    return names[0]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("work_dir")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    # The same game in two folders at once: one is checked level by level, both are compared.
    folders = [os.path.join(args.work_dir, name) for name in ("a", "b")]
    for folder in folders:
        fresh(folder)
    with concurrent.futures.ThreadPoolExecutor(2) as pool:
        for level in (1, 2):
            runs = list(pool.map(lambda f: play(args.game, args.assets, f, args.seed, 1), folders))
            out, err = runs[0]
            check_log(out, err)
            save = check_save(folders[0], level)
            # The level order loops: after the second level the first comes again, numbered from 1.
            check_progressions(folders[0], level, {1: 5, 2: 1}[level])
            print(f"level {level} played: metal {save['Currency']['Metal']}, roster "
                  f"{[r['Robot'] for r in save['Inventory']['Robots']]}")
            logs = [o.replace(f, "DATA") + e.replace(f, "DATA") for (o, e), f in zip(runs, folders)]
            names = compare(folders, logs)
    print(f"both runs wrote the same bytes: {names} and the log")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
