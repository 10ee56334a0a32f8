"""The records and functions that the public headers declare, as the compiler sees them."""

from dataclasses import dataclass, field
from pathlib import Path

from clang.cindex import AccessSpecifier, Config, CursorKind, Diagnostic, Index

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = ROOT / "include"

RECORDS = {CursorKind.STRUCT_DECL, CursorKind.CLASS_DECL}
FUNCTIONS = {CursorKind.FUNCTION_DECL, CursorKind.CXX_METHOD, CursorKind.CONSTRUCTOR,
             CursorKind.DESTRUCTOR}


@dataclass
class Function:
    name: str
    parameters: list[str]  # Fully qualified types.
    symbol: str
    header: str
    is_constructor: bool
    needs_symbol: bool  # Neither inline nor pure, so the library has to export it.


@dataclass
class Record:
    name: str  # Fully qualified.
    header: str
    is_abstract: bool
    has_bases: bool
    default_constructible: bool  # So that a reader can be called on a fresh record.
    functions: list[Function] = field(default_factory=list)


def _header(cursor):
    path = Path(cursor.location.file.name).resolve() if cursor.location.file else ROOT
    return str(path.relative_to(INCLUDE)) if path.is_relative_to(INCLUDE) else None


def _function(cursor, name):
    return Function(
        name=name,
        parameters=[argument.type.get_canonical().spelling for argument in cursor.get_arguments()],
        symbol=cursor.mangled_name,
        header=_header(cursor),
        is_constructor=cursor.kind == CursorKind.CONSTRUCTOR,
        needs_symbol=not (cursor.get_definition() or cursor.is_pure_virtual_method()
                          or cursor.is_default_method() or cursor.is_deleted_method()))


def read():
    """Gives (records, free functions), without templates and without what is not public."""
    if not Config.loaded:
        Config.set_library_file("libclang-19.so.19")
    unit = Index.create().parse(
        str(INCLUDE / "Orvane/Orvane.h"),
        ["-xc++", "-std=c++20", f"-I{INCLUDE}", f"-I{ROOT / 'platform'}",
         "-resource-dir=/usr/lib/llvm-19/lib/clang/19"])
    errors = [str(d) for d in unit.diagnostics if d.severity >= Diagnostic.Error]
    if errors:
        raise SystemExit("\n".join(errors))

    records, free_functions = [], []

    def walk(scope, prefix, owner):
        for cursor in scope.get_children():
            hidden = cursor.access_specifier in (AccessSpecifier.PRIVATE, AccessSpecifier.PROTECTED)
            if hidden or not _header(cursor):
                continue
            if cursor.kind == CursorKind.NAMESPACE:
                walk(cursor, f"{prefix}{cursor.spelling}::", None)
            elif cursor.kind in RECORDS and cursor.is_definition():
                children = list(cursor.get_children())
                has_bases = any(c.kind == CursorKind.CXX_BASE_SPECIFIER for c in children)
                constructors = [c for c in children if c.kind == CursorKind.CONSTRUCTOR]
                default_constructible = not constructors or any(
                    c.is_default_constructor() and not c.is_deleted_method() for c in constructors)
                records.append(Record(cursor.type.get_canonical().spelling, _header(cursor),
                                      cursor.is_abstract_record(), has_bases, default_constructible))
                walk(cursor, "", records[-1])
            elif cursor.kind in FUNCTIONS:
                functions = owner.functions if owner else free_functions
                functions.append(_function(cursor, prefix + cursor.spelling))

    walk(unit.cursor, "", None)
    return records, free_functions
