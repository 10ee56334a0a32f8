"""check_interface.py LIBRARY: checks the public interface against the tree and the built library."""

import graphlib
import re
import subprocess
import sys

import public_api
from public_api import INCLUDE, ROOT

LAYERS = ["core", "records", "facade"]


def unlisted_headers():
    listed = (INCLUDE / "Orvane/Orvane.h").read_text()
    for header in sorted(INCLUDE.glob("Orvane/*/**/*.h")):
        if f'#include "{header.relative_to(INCLUDE)}"' not in listed:
            yield f"Orvane.h does not include {header.relative_to(INCLUDE)}"


def unexported_functions(library):
    symbols = subprocess.run(["nm", "--dynamic", "--defined-only", "--format=just-symbols", library],
                             check=True, capture_output=True, text=True).stdout.split()
    records, functions = public_api.read()
    declared = [("", function) for function in functions]
    declared += [(f"{record.name}::", function) for record in records for function in record.functions]
    print(f"{len(records)} records and {len(declared)} functions are declared")
    exported = set(symbols)
    for scope, function in declared:
        if function.needs_symbol and function.symbol not in exported:
            yield f"{scope}{function.name} ({function.header}) is not exported"


def misdirected_includes():
    folder = r"(core|facade|records/\w+)/"
    uses = {}
    for source in [*INCLUDE.glob("Orvane/*/**/*.h"), *ROOT.glob("src/*/**/*.*")]:
        user = re.search(folder, str(source.relative_to(ROOT)))[1]
        for used in re.findall(rf'#include "(?:Orvane/)?{folder}', source.read_text()):
            if LAYERS.index(used.split("/")[0]) > LAYERS.index(user.split("/")[0]):
                yield f"{source.relative_to(ROOT)} includes upwards, from {used}"
            elif used != user:
                uses.setdefault(user, set()).add(used)
    try:
        graphlib.TopologicalSorter(uses).prepare()
    except graphlib.CycleError as error:
        yield "folders include in a circle: " + " -> ".join(reversed(error.args[1]))


faults = [*unlisted_headers(), *unexported_functions(sys.argv[1]), *misdirected_includes()]
sys.exit("\n".join(faults) or None)
