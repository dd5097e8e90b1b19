#!/usr/bin/python3
"""Reads YAML texts back with PyYAML and compares them with the values
they were written from.

Usage: read_back_yaml.py CASES.json

CASES.json is a list of {"name", "yaml", "expected"}. "yaml" is the hex of
the text's bytes, read as a YAML stream (so a text that is not UTF-8 is
reported for its case). "expected" is the
record as JSON: a record is an object of its members in declaration order,
a sequence or array a list, a flag true/false, an integer a number; a text
is {"$text": "<hex of its bytes>"} and a float {"$float32": "<hex of its
IEEE bits>"}, so that both stand for themselves exactly.

A text's bytes are read as UTF-8; a byte that is not part of valid UTF-8
stands for the character of the same number (as the writer escapes it).

Prints one line per difference and exits 1 when there is any.
"""
import codecs
import json
import math
import struct
import sys

import yaml


def _byte_as_character(error):
    invalid = error.object[error.start:error.end]
    return ''.join(chr(byte) for byte in invalid), error.end


codecs.register_error('qv_byte_as_character', _byte_as_character)


def _float32_bits(value):
    return struct.pack('>f', value)


def _compare(path, expected, got, problems):
    if isinstance(expected, dict) and '$text' in expected:
        want = bytes.fromhex(expected['$text']).decode('utf-8', 'qv_byte_as_character')
        if type(got) is not str or got != want:
            problems.append(f'{path}: expected the text {want!r}, read {got!r}')
    elif isinstance(expected, dict) and '$float32' in expected:
        bits = bytes.fromhex(expected['$float32'])
        want = struct.unpack('>f', bits)[0]
        if type(got) is not float:
            problems.append(f'{path}: expected the float {want!r}, read {got!r}')
        elif math.isnan(want) != math.isnan(got):
            problems.append(f'{path}: expected the float {want!r}, read {got!r}')
        elif not math.isnan(want):
            try:
                same = _float32_bits(got) == bits
            except OverflowError:
                same = False
            if not same:
                problems.append(f'{path}: expected the float {want!r}, read {got!r}')
    elif isinstance(expected, dict):
        if type(got) is not dict or list(got) != list(expected):
            problems.append(f'{path}: expected the members {list(expected)}, read {got!r}')
            return
        for name, value in expected.items():
            _compare(f'{path}.{name}', value, got[name], problems)
    elif isinstance(expected, list):
        if type(got) is not list or len(got) != len(expected):
            problems.append(f'{path}: expected {len(expected)} items, read {got!r}')
            return
        for index, (want, item) in enumerate(zip(expected, got)):
            _compare(f'{path}[{index}]', want, item, problems)
    elif type(expected) is not type(got) or expected != got:
        problems.append(f'{path}: expected {expected!r}, read {got!r}')


def main():
    with open(sys.argv[1], encoding='utf-8') as cases_file:
        cases = json.load(cases_file)
    problems = []
    for case in cases:
        try:
            got = yaml.safe_load(bytes.fromhex(case['yaml']))
        except yaml.YAMLError as error:
            problems.append(f"{case['name']}: not YAML: {error}")
            continue
        _compare(case['name'], case['expected'], got, problems)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
