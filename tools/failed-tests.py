#!/usr/bin/python3
"""Sorts failed test runs in two kinds: ctest's failed tests from its JUnit report, or one monkey run from its log.

A test whose own checks all passed and whose leak checker then died in its tracer thread at exit ("Tracer caught
signal", "LeakSanitizer has encountered a fatal error") did not find a fault: that thread is the sanitizer's, and
under a heavily loaded machine it now and then crashes. Those tests are worth one more run. Every other failure is
real, and its sanitizer report or failed check is printed here, so that the end of a long log still shows it.

  failed-tests.py REPORT.xml    prints "rerun <name>" and "fault <name>" lines, then the digests of the faults
  failed-tests.py --log FILE    prints "rerun" or "fault" for one run's log
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

TRACER_CRASH = re.compile(r"Tracer caught signal|LeakSanitizer has encountered a fatal error")
PASSED = re.compile(r"^\[  PASSED  \]|^monkey: seed .* events done", re.M)
FINDING = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer: detected)|runtime error:|^\[  FAILED  \]", re.M)
DIGEST = re.compile(r"ERROR: |SUMMARY: |runtime error:|Failure$|^\[  FAILED  \]|^    #[0-9] |Tracer caught|HINT: ")


def kind(output):
    return "rerun" if TRACER_CRASH.search(output) and PASSED.search(output) and not FINDING.search(output) else "fault"


def sort_report(report):
    faults = []
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        name = case.get("name")
        output = "".join(node.text or "" for node in case.iter("system-out"))
        print(f"{kind(output)} {name}")
        if kind(output) == "fault":
            faults.append((name, output))
    for name, output in faults:
        lines = [line for line in output.splitlines() if DIGEST.search(line)]
        print(f"--- {name}")
        print("\n".join(lines[:40]) or "\n".join(output.splitlines()[-20:]))


if __name__ == "__main__":
    if sys.argv[1] == "--log":
        with open(sys.argv[2], errors="replace") as log:
            print(kind(log.read()))
    else:
        sort_report(sys.argv[1])
