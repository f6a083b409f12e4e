#!/usr/bin/env python3
"""Fails when one target's include path holds the same relative header path twice.

Reads the compile commands of a build tree, takes the include folders (-I,
-isystem) of every target that lie in the source tree, and lists for each
target the relative paths ("bundle/Bundle.h") that two of its folders both
hold: which of the two files a target gets then depends on the order of its
include folders alone.

    check_include_paths.py <build>/compile_commands.json <source folder>
"""
import collections
import json
import os
import re
import shlex
import sys

HEADER_SUFFIXES = ('.h', '.hh', '.hpp', '.hxx', '.inl')


def include_folders(entry):
    args = shlex.split(entry['command']) if 'command' in entry else entry['arguments']
    folders = []
    index = 0
    while index < len(args):
        arg = args[index]
        if arg in ('-I', '-isystem', '-iquote'):
            index += 1
            folders.append(args[index])
        elif arg.startswith('-isystem') or arg.startswith('-iquote'):
            folders.append(arg[len('-isystem'):] if arg.startswith('-isystem') else arg[len('-iquote'):])
        elif arg.startswith('-I'):
            folders.append(arg[2:])
        index += 1
    return [os.path.realpath(os.path.join(entry['directory'], folder)) for folder in folders]


def target_of(entry):
    output = entry.get('output')
    if not output:
        match = re.search(r'\s-o\s+(\S+)', entry.get('command', ''))
        output = match.group(1) if match else entry['file']
    match = re.search(r'CMakeFiles/([^/]+)\.dir/', output)
    return match.group(1) if match else output


def headers_below(folder, cache):
    if folder not in cache:
        found = set()
        for root, dirs, files in os.walk(folder):
            dirs[:] = [name for name in dirs if not name.startswith('.') and name != 'corpus']
            for name in files:
                if name.endswith(HEADER_SUFFIXES):
                    found.add(os.path.relpath(os.path.join(root, name), folder))
        cache[folder] = found
    return cache[folder]


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    with open(sys.argv[1]) as stream:
        entries = json.load(stream)
    source = os.path.realpath(sys.argv[2]) + os.sep
    build = os.path.realpath(os.path.dirname(sys.argv[1])) + os.sep
    folders_of = collections.defaultdict(list)
    for entry in entries:
        target = target_of(entry)
        for folder in include_folders(entry):
            inside = (folder + os.sep).startswith(source) and not (folder + os.sep).startswith(build)
            if inside and os.path.isdir(folder) and folder not in folders_of[target]:
                folders_of[target].append(folder)
    cache = {}
    clashes = 0
    for target in sorted(folders_of):
        holders = collections.defaultdict(list)
        for folder in folders_of[target]:
            for header in headers_below(folder, cache):
                holders[header].append(folder)
        for header in sorted(holders):
            if len(holders[header]) > 1:
                clashes += 1
                files = ' and '.join(os.path.relpath(os.path.join(folder, header), source)
                                     for folder in holders[header])
                print('%s: "%s" is both %s' % (target, header, files))
    if not folders_of:
        print('no include folders found in %s' % sys.argv[1], file=sys.stderr)
        return 1
    if clashes:
        print('%d relative include paths name two files on one target\'s include path' % clashes)
        return 1
    print('%d targets: no relative include path names two files' % len(folders_of))
    return 0


if __name__ == '__main__':
    sys.exit(main())
