#!/usr/bin/env python3
"""The contract between the module and its JavaScript libraries (--js-library): every function that the
header declares as imported is defined by exactly one library, with as many parameters; every function of
a library is one the header declares; every C++ function that a library calls (_vb_*) is one the module
exports (EMSCRIPTEN_KEEPALIVE). With --kept and --facts, the words of a header's `inline constexpr
std::string_view Name = "..."` go into a JSON file as the page's facts (NAME_IN_CAPITALS), which
make_site.py writes into the start-up script. The libraries name the header's values (Enum.Member for an `enum class
Enum : int` with explicit values, Name for an `inline constexpr int`); with --out, each library is
written there with their numbers in place. Any drift ends the build with what drifted."""

import argparse
import json
import pathlib
import re
import sys


def fail(message):
    sys.exit(f'page_contract: {message}')


def parameters(text):
    text = text.strip()
    return 0 if text in ('', 'void') else text.count(',') + 1


def header_facts(header):
    text = header.read_text(encoding='utf-8')
    enums = {}
    for name, body in re.findall(r'enum class (\w+) : int \{([^}]*)\};', text):
        members = [member.strip() for member in body.split(',') if member.strip()]
        values = {}
        for member in members:
            named = re.fullmatch(r'(\w+) = (-?\d+)', member)
            if not named:
                fail(f'{header.name}: {name}::{member} has no value of its own (write it: the page reads it)')
            values[named.group(1)] = named.group(2)
        enums[name] = values
    constants = dict(re.findall(r'inline constexpr int (\w+) = (-?\d+);', text))
    block = text.partition('extern "C" {')[2]
    if not block:
        fail(f'{header.name} declares no imports (extern "C")')
    imports = {}
    for name, params in re.findall(r'\b(vb_\w+)\(([^()]*)\);', block):
        if name in imports:
            fail(f'{header.name} declares {name} twice')
        imports[name] = parameters(params)
    return enums, constants, imports


def exported(sources):
    names = set()
    for source in sources:
        names.update(re.findall(r'EMSCRIPTEN_KEEPALIVE [\w:*& ]*?\b(vb_\w+)\(', source.read_text(encoding='utf-8')))
    return names


def kept_words(header):
    """The header's string constants by their names in capitals (KeyMark: KEY_MARK)."""
    found = re.findall(r'inline constexpr std::string_view (\w+) = "([^"\\]*)";', header.read_text(encoding='utf-8'))
    return {re.sub(r'(?<!^)(?=[A-Z])', '_', name).upper(): text for name, text in found}


def with_values(library, text, enums, constants):
    def member(match):
        values = enums[match.group(1)]
        if match.group(2) not in values:
            fail(f'{library.name} names {match.group(1)}.{match.group(2)}, which the header does not give')
        return values[match.group(2)]
    if enums:
        text = re.sub(r'\b(' + '|'.join(enums) + r')\.(\w+)\b', member, text)
    if constants:
        text = re.sub(r'\b(' + '|'.join(constants) + r')\b', lambda match: constants[match.group(1)], text)
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--header', type=pathlib.Path, required=True, help="the module's imports")
    parser.add_argument('--exports', type=pathlib.Path, action='append', default=[],
                        help='a C++ source of functions the module exports')
    parser.add_argument('--out', type=pathlib.Path, help='where the libraries go, their values in place')
    parser.add_argument('--kept', type=pathlib.Path, help="a header of the words the page's start-up script reads")
    parser.add_argument('--facts', type=pathlib.Path, help='where those words go, as JSON')
    parser.add_argument('libraries', type=pathlib.Path, nargs='+')
    args = parser.parse_args()
    enums, constants, imports = header_facts(args.header)
    exports = exported(args.exports)
    defined = {}
    written = {}
    for library in args.libraries:
        text = library.read_text(encoding='utf-8')
        for name, params in re.findall(r'^  (vb_\w+): function\(([^)]*)\)', text, re.MULTILINE):
            if name in defined:
                fail(f'{name} is defined in {defined[name][0]} and again in {library.name}')
            defined[name] = (library.name, parameters(params))
        for name in sorted(set(re.findall(r'\b_(vb_\w+)\b', text)) - exports):
            fail(f'{library.name} calls _{name}, which the module does not export')
        written[library.name] = with_values(library, text, enums, constants)
    for name, count in imports.items():
        if name not in defined:
            fail(f'{args.header.name} declares {name}, which no library defines')
        if defined[name][1] != count:
            fail(f'{name} takes {count} parameters in {args.header.name} and {defined[name][1]} in {defined[name][0]}')
    for name in sorted(defined.keys() - imports.keys()):
        fail(f'{defined[name][0]} defines {name}, which {args.header.name} does not declare')
    if args.facts:
        if not args.kept:
            fail('--facts takes the words of a header given by --kept')
        args.facts.write_text(json.dumps(kept_words(args.kept), sort_keys=True) + '\n', encoding='utf-8')
    if args.out:
        args.out.mkdir(parents=True, exist_ok=True)
        for name, text in written.items():
            (args.out / name).write_text(text, encoding='utf-8')


if __name__ == '__main__':
    main()
