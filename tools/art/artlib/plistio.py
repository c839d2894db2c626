"""XML property lists with a fixed key order, so rebuilt files compare equal."""
import plistlib


def dumps(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)


def rect(x, y, w, h):
    return "{{%d,%d},{%d,%d}}" % (x, y, w, h)


def pair(a, b):
    return "{%d,%d}" % (a, b)
