"""Derives from the tree what the fuzzer needs.

    derive.py readers BUILD                  writes Groups.cpp, groups.txt and names.dict
    derive.py seeds BUILD FIXTURES CORPUS    pairs the tests' documents with the headers they suit
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.append(str(ROOT / "scripts"))

# For each type that a document can be handed in: the statement that supplies `document`.
SOURCES = {
    "std::basic_string<char>": "if (std::string document = input.Text(); true)",
    "std::basic_string_view<char>": "if (std::string document = input.Text(); true)",
    "_xmlNode *": "for (xmlNode* document : input.Nodes())",
    "Json::Value": "for (Json::Value* value : input.Values()) if (Json::Value& document = *value; true)",
    "cJSON *": "for (cJSON* document : input.Items())",
    "Orvane::CMarkupSTL *": "if (CMarkupSTL markup(input.Text()), *document = &markup; "
                            "markup.Find() && markup.Enter())",
}
SYNTAX = ["true", "false", "null", "-1", "2147483648", "1e308", "<![CDATA[", "]]>", "&amp;", "<!--", "-->",
          "<!DOCTYPE a [", "<!ENTITY ", "<!ATTLIST ", "[]", "{}"]


def plain(parameter):
    return re.sub(r"^const | ?&$", "", parameter)


def is_reader(function, record=None):
    """Whether a function takes a document, as opposed to asking a device or using a cache."""
    types = [plain(parameter) for parameter in function.parameters]
    name = function.name.split("::")[-1]
    if not function.needs_symbol or "detail::" in function.name or not SOURCES.keys() & set(types):
        return False
    if record and not function.is_constructor and not record.default_constructible:
        return False  # Its constructors take what it reads, and are readers of their own.
    if function.is_constructor or re.search("parse|read|load", name, re.I):
        return not name.startswith("Download")
    takes_handle = bool({"int", "unsigned int"} & set(types))
    return not (takes_handle or name.startswith("Save") or "char *" in types)


def call(function, owner):
    """A statement that hands the input to each parameter of the first type that can take it."""
    types = [plain(parameter) for parameter in function.parameters]
    source = next(kind for kind in types if kind in SOURCES)
    others = "".join(f"{kind} other{i}{{}}; " for i, kind in enumerate(types) if kind != source)
    arguments = ", ".join("document" if kind == source else f"other{i}" for i, kind in enumerate(types))
    callee = owner if function.is_constructor else f"{owner}().{function.name}" if owner else function.name
    return f"{SOURCES[source]} {{ {others}(void){callee}({arguments}); }}"


def literals(paths):
    return {word for path in paths for word in re.findall(r'"(@?[\w.-]+ ?)"', path.read_text())}


def write_readers(build):
    import public_api

    records, functions = public_api.read()
    groups = defaultdict(list)
    for record in records:
        if record.is_abstract or record.name.endswith("::SDKInterfaceManager"):  # Reads no records.
            continue
        if record.has_bases:
            groups[record.header].append(f"ParseAnyForm<{record.name}>(input);")
        groups[record.header] += [call(f, record.name) for f in record.functions if is_reader(f, record)]
    for function in filter(is_reader, functions):
        groups[function.header].append(call(function, None))
    groups = {header: calls for header, calls in sorted(groups.items()) if calls}

    bodies = "".join(f"  // {header}\n  [](Input& input) {{\n" + "".join(f"    {c}\n" for c in calls) + "  },\n"
                     for header, calls in groups.items())
    (build / "Groups.cpp").write_text(
        '#include "Input.h"\n#include "Orvane/Orvane.h"\n\nnamespace Orvane::fuzz {\n\n'
        f"constexpr Group kGroups[] = {{\n{bodies}}};\n\n"
        "std::span<const Group> Groups() { return kGroups; }\n\n}\n")
    (build / "groups.txt").write_text("\n".join(groups))
    names = sorted(literals(path for path in ROOT.glob("src/**/*.*") if path.suffix in (".h", ".cpp")))
    (build / "names.dict").write_text("".join(f'"{name}"\n' for name in names + SYNTAX if len(name) <= 64))
    print(f"{sum(map(len, groups.values()))} readers in {len(groups)} headers, {len(names)} names")


def write_seeds(build, fixtures, corpus):
    """Gives each document to the headers that know most of its names, and each header its best."""
    documents = {path.name: path.read_bytes() for path in sorted(fixtures.iterdir())}
    used = {name: set(re.findall(r"@?[\w.-]+", text.decode(errors="replace"))) for name, text in documents.items()}
    known = []
    for header in (build / "groups.txt").read_text().split():
        source = ROOT / "src" / Path(header).relative_to("Orvane").with_suffix(".cpp")
        known.append(literals([source] if source.exists() else source.parent.glob("*.*")))

    def fit(pair):
        name, group = pair
        return len(used[name] & known[group]) ** 2 / (len(known[group]) + 1) / len(used[name])

    groups = range(len(known))
    pairs = {p for name in documents for p in sorted(((name, g) for g in groups), key=fit)[-3:]}
    pairs |= {p for group in groups for p in sorted(((n, group) for n in documents), key=fit)[-5:]}
    for name, group in pairs:
        (corpus / f"{group}-{name}").write_bytes(group.to_bytes(2, "little") + documents[name])


{"readers": write_readers, "seeds": write_seeds}[sys.argv[1]](*map(Path, sys.argv[2:]))
