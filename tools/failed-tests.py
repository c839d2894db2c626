#!/usr/bin/python3
"""Prints, for every failed test of ctest's JUnit report, its sanitizer report and failed checks.

A long CI log keeps only its head and tail; this digest at the end still shows why each test failed.
  failed-tests.py REPORT.xml
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

DIGEST = re.compile(r"ERROR: |SUMMARY: |runtime error:|Failure$|^\[  FAILED  \]|^    #[0-9] |Tracer caught|HINT: ")


def main(report):
    for case in ElementTree.parse(report).getroot().iter("testcase"):
        if case.get("status") != "fail":
            continue
        output = "".join(node.text or "" for node in case.iter("system-out"))
        lines = [line for line in output.splitlines() if DIGEST.search(line)]
        print(f"--- {case.get('name')}")
        print("\n".join(lines[:40]) or "\n".join(output.splitlines()[-20:]))


if __name__ == "__main__":
    main(sys.argv[1])
