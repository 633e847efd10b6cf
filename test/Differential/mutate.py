"""Wrong rewrites injected into printed firrtl IR, for the mutation mode of
difftest.py.

Each class finds its sites in the text of a pass output and rewrites one of
them into a circuit that computes something else, or refines nothing of what
the original computes: a register or memory port clocked by a constant 0, a
memory's read-under-write mode or latency changed, a reset inverted, made of
the other kind or given another value, the arms of a mux swapped, a bit of a
constant (integer, special or aggregate) flipped, a when condition negated, or
a connect to an output dropped. Register and memory-port clocks are classes
of their own.

Sites are chosen by what the rewrite means, never by whether it shows: a
site is left out only where the change is no wrong rewrite by definition (a
memory of undefined read-under-write mode, whose every mode refines it; the
clock of a combinational read port, of a port never enabled or of a
read-write port of read latency 0 that never writes, which clock nothing, or a
constant clock, which never rises, and the value of a constant clock that
only clocks; the mode of a memory where no read meets a write (no port reads
beside another that writes, nor does a lone read-write port of read or write
latency 2 or more); a register, constant, connect or when block of no bits; a
connect that a later one in its own or an enclosing block, or a later when
there in both of its blocks, always overrides, a connect of the value its
sink holds there already, a when block holding only such, and a constant or
mux whose value only reaches overridden connects or the reset value of a
register whose synchronous reset on a constant clock never applies, nor the
polarity or value of that reset). A mutant that happens to compute the same
is a site not caught.
"""

import re
import threading

NAME = r'%[\w$.\-]+'
DEF = re.compile(r'^(\s*)(%s)((?:, %s)*) = firrtl\.([\w.]+)(.*)$' % (NAME, NAME))
MODULE = re.compile(r'^\s*firrtl\.(?:ext)?module (?:private |public )?@(\w+)\((.*)\)\s*(?:attributes.*)?\{?\s*$')
PORT = re.compile(r'(?:^|, )(in|out) (%s): ' % NAME)


def split_top(text, sep=','):
    """Splits at `sep` outside <>, (), [] and {}."""
    out, depth, cur = [], 0, ''
    for ch in text:
        if ch in '<([{':
            depth += 1
        elif ch in '>)]}':
            depth -= 1
        if ch == sep and depth == 0:
            out.append(cur.strip())
            cur = ''
        else:
            cur += ch
    if cur.strip():
        out.append(cur.strip())
    return out


def int_type(t):
    """(signed, width) of a ground integer type, through aliases and const."""
    m = re.fullmatch(r'!firrtl\.(?:const\.)?(u|s)int<(\d+)>', t)
    if m:
        return m.group(1) == 's', int(m.group(2))
    m = re.fullmatch(r'!firrtl\.alias<\w+, (?:const\.)?(u|s)int<(\d+)>>', t)
    if m:
        return m.group(1) == 's', int(m.group(2))
    return None


class Module:
    """What the mutators need of one module: its line span, ports, the root
    of each access chain, the memory ports and the definitions."""

    def __init__(self, lines, start):
        self.start = start
        m = MODULE.match(lines[start])
        self.ports = set(n for _, n in PORT.findall(m.group(2))) if m else set()
        self.root = {}   # access result -> (base value, field)
        self.defs = {}   # value -> (op name, rest of line)
        self.memports = {}  # port value -> (mem line, kind, latency)
        depth = 0
        i = start
        while True:
            line = lines[i]
            depth += line.count('{') - line.count('}')
            d = DEF.match(line)
            if d:
                names = [d.group(2)] + re.findall(NAME, d.group(3))
                op, rest = d.group(4), d.group(5)
                for n in names:
                    self.defs[n] = (op, rest, i)
                if op in ('subfield', 'subindex', 'subaccess'):
                    a = re.match(r' (%s)\[(\w+)' % NAME, rest)
                    if a:
                        self.root[names[0]] = (a.group(1), a.group(2))
                if op == 'mem':
                    lat = int(re.search(r'readLatency = (\d+)', rest).group(1))
                    types = split_top(rest.rsplit('} : ', 1)[1])
                    for n, t in zip(names, types):
                        kind = 'rw' if 'rdata flip' in t else (
                            'r' if 'data flip' in t else 'w')
                        self.memports[n] = (i, kind, lat)
            i += 1
            if depth <= 0 and i > start:
                break
            if i >= len(lines):
                break
        self.end = i

    def base(self, v):
        while v in self.root:
            v = self.root[v][0]
        return v


def modules(lines):
    return [Module(lines, i) for i, l in enumerate(lines) if MODULE.match(l)]


class Mutant:
    """A rewrite of line `index`: its replacement lines."""

    def __init__(self, index, new_lines, what):
        self.index, self.new_lines, self.what = index, new_lines, what

    def apply(self, lines):
        return lines[:self.index] + self.new_lines + lines[self.index + 1:]


class Namer:
    def __init__(self, lines):
        self.n = 0
        self.taken = set(re.findall(NAME, '\n'.join(lines)))

    def __call__(self):
        while True:
            self.n += 1
            name = '%%mut%d' % self.n
            if name not in self.taken:
                return name


REG = re.compile(r'^(\s*)(%s(?:, %s)?) = firrtl\.(reg|regreset) (%s)(.*?) : (.*)$' % (NAME, NAME, NAME))
CONNECT = re.compile(r'^(\s*)firrtl\.(matchingconnect|connect) (%s), (%s) : (.*)$' % (NAME, NAME))


def constant_clock(mod, v):
    """Whether `v` is a constant clock, which never rises."""
    return mod.defs.get(v, ('',))[0] == 'specialconstant'


def clock_sites(lines, mods):
    """(line, 'reg' or 'mem', match) of every register of some bits and
    every memory port whose clock clocks something, on a clock that may
    rise."""
    sites = []
    for mod in mods:
        for i in range(mod.start, mod.end):
            m = REG.match(lines[i])
            if m:
                # The register's type is the last (its probe's, if forceable).
                # One of no bits, or on a clock that never rises, is no site.
                if has_bits(split_top(m.group(6))[-1]) and not constant_clock(mod, m.group(4)):
                    sites.append((i, 'reg', m))
                continue
            c = CONNECT.match(lines[i])
            if (c and c.group(5).strip() == '!firrtl.clock' and c.group(3) in mod.root and
                    not constant_clock(mod, c.group(4))):
                port, field = mod.root[c.group(3)]
                if field == 'clk' and port in mod.memports:
                    _, kind, lat = mod.memports[port]
                    if kind == 'r' and lat == 0:
                        continue  # a combinational read port clocks nothing
                    if never_clocked(lines, mod, port, kind, lat):
                        continue
                    sites.append((i, 'mem', c))
    return sites


def always_zero(lines, mod, port, field):
    """Whether every connect to the field of a memory port is of a
    constant 0 (and there is one)."""
    sources = []
    for i in range(mod.start, mod.end):
        c = CONNECT.match(lines[i])
        if c and mod.root.get(c.group(3)) == (port, field):
            sources.append(mod.defs.get(c.group(4), ('',)))
    return bool(sources) and all(
        d[0] == 'constant' and re.match(r' 0 : ', d[1]) for d in sources)


def never_clocked(lines, mod, port, kind, lat):
    """Whether a memory port's clock clocks nothing: the port is never
    enabled, or it is a read-write port of read latency 0 that never
    writes."""
    if always_zero(lines, mod, port, 'en'):
        return True
    return kind == 'rw' and lat == 0 and always_zero(lines, mod, port, 'wmode')


def stuck_clock(site, fresh):
    """The mutant of a clock site with its clock made a constant 0."""
    i, k, m = site
    z = fresh()
    ind = m.group(1)
    const = '%s%s = firrtl.specialconstant 0 : !firrtl.clock' % (ind, z)
    if k == 'reg':
        new = '%s%s = firrtl.%s %s%s : %s' % (ind, m.group(2), m.group(3), z, m.group(5), m.group(6))
    else:
        new = '%sfirrtl.%s %s, %s : %s' % (ind, m.group(2), m.group(3), z, m.group(5))
    return Mutant(i, [const, new], 'clock of line %d stuck at 0' % (i + 1))


def reg_clock_stuck(lines, mods, rng, fresh):
    """A register clocked by a constant 0."""
    sites = [s for s in clock_sites(lines, mods) if s[1] == 'reg']
    return stuck_clock(rng.choice(sites), fresh) if sites else None


def mem_clock_stuck(lines, mods, rng, fresh):
    """A memory port that is clocked, clocked by a constant 0."""
    sites = [s for s in clock_sites(lines, mods) if s[1] == 'mem']
    return stuck_clock(rng.choice(sites), fresh) if sites else None


MEM = re.compile(r'^(.*= firrtl\.mem )(Old|New|Undefined)( \{.*readLatency = )(\d+)( : i32, writeLatency = )(\d+)( : i32.*)$')


def mem_ports(mod, i):
    return [(n, k, l) for n, (j, k, l) in mod.memports.items() if j == i]


def ruw_changed(lines, mods, rng, fresh):
    """The read-under-write mode of a memory changed from a defined one."""
    sites = []
    for mod in mods:
        for i in range(mod.start, mod.end):
            m = MEM.match(lines[i])
            if not m or m.group(2) == 'Undefined' or int(m.group(4)) == 0:
                continue
            kinds = [k for _, k, _ in mem_ports(mod, i)]
            readers = sum(k in ('r', 'rw') for k in kinds)
            writers = sum(k in ('w', 'rw') for k in kinds)
            # Some port must be able to read while another writes, or a
            # read-write port's read meet its own write in flight.
            alone = kinds == ['rw'] and max(int(m.group(4)), int(m.group(6))) >= 2
            if readers and writers and (len(kinds) >= 2 or alone):
                sites.append((i, m))
    if not sites:
        return None
    i, m = rng.choice(sites)
    to = rng.choice([x for x in ('Old', 'New', 'Undefined') if x != m.group(2)])
    new = m.group(1) + to + ''.join(m.group(k) for k in range(3, 8))
    return Mutant(i, [new], 'read-under-write %s made %s' % (m.group(2), to))


def latency_changed(lines, mods, rng, fresh, max_read=1, max_write=1):
    """A memory's read latency (or write latency) one more or one less."""
    sites = []
    for mod in mods:
        for i in range(mod.start, mod.end):
            m = MEM.match(lines[i])
            if m and any(k != 'w' for _, k, _ in mem_ports(mod, i)):
                sites.append((i, m))
    if not sites:
        return None
    i, m = rng.choice(sites)
    rl, wl = int(m.group(4)), int(m.group(6))
    choices = []
    if rl >= 1:
        choices.append(('read', rl - 1, wl))
    if rl + 1 <= max_read:
        choices.append(('read', rl + 1, wl))
    if wl >= 2:
        choices.append(('write', rl, wl - 1))
    if wl + 1 <= max_write:
        choices.append(('write', rl, wl + 1))
    which, nrl, nwl = rng.choice(choices)
    new = m.group(1) + m.group(2) + m.group(3) + str(nrl) + m.group(5) + str(nwl) + m.group(7)
    return Mutant(i, [new], '%s latency %d/%d made %d/%d' % (which, rl, wl, nrl, nwl))


RESET = re.compile(r'^(\s*)(%s(?:, %s)?) = firrtl\.regreset (%s), (%s), (%s)(.*?) : (.*)$' % (NAME, NAME, NAME, NAME, NAME))


def never_reset(mod, m):
    """Whether the register of RESET match `m` never takes its reset value:
    a synchronous reset on a clock that never rises."""
    return constant_clock(mod, m.group(3)) and split_top(m.group(7))[1] != '!firrtl.asyncreset'


def reset_sites(lines, mods, applied=False):
    """The registers with a reset of some bits; with `applied` only those
    whose reset may apply."""
    sites = []
    for mod in mods:
        for i in range(mod.start, mod.end):
            m = RESET.match(lines[i])
            if m and has_bits(split_top(m.group(7))[2]):  # no bits, nothing to reset
                if not (applied and never_reset(mod, m)):
                    sites.append((i, m, mod))
    return sites


def pick_reset_site(lines, mods, rng, applied=False):
    """A register with a reset drawn at random (`applied` as for
    reset_sites): its line, match, operand types, indentation, reset
    operand and reset type; None if none."""
    sites = reset_sites(lines, mods, applied)
    if not sites:
        return None
    i, m, _ = rng.choice(sites)
    types = split_top(m.group(7))
    return i, m, types, m.group(1), m.group(4), types[1]


def regreset(m, clk, rst, rv, types):
    return '%s%s = firrtl.regreset %s, %s, %s%s : %s' % (
        m.group(1), m.group(2), clk, rst, rv, m.group(6), ', '.join(types))


def reset_polarity(lines, mods, rng, fresh):
    """A register's reset inverted."""
    site = pick_reset_site(lines, mods, rng, applied=True)
    if site is None:
        return None
    i, m, types, ind, rst, rt = site
    out = []
    if rt == '!firrtl.asyncreset':
        a, b, c = fresh(), fresh(), fresh()
        out += ['%s%s = firrtl.asUInt %s : (!firrtl.asyncreset) -> !firrtl.uint<1>' % (ind, a, rst),
                '%s%s = firrtl.not %s : (!firrtl.uint<1>) -> !firrtl.uint<1>' % (ind, b, a),
                '%s%s = firrtl.asAsyncReset %s : (!firrtl.uint<1>) -> !firrtl.asyncreset' % (ind, c, b)]
        new = c
    else:
        b = fresh()
        out.append('%s%s = firrtl.not %s : (%s) -> !firrtl.uint<1>' % (ind, b, rst, rt))
        new = b
        types[1] = '!firrtl.uint<1>'
    out.append(regreset(m, m.group(3), new, m.group(5), types))
    return Mutant(i, out, 'reset of line %d inverted' % (i + 1))


def reset_kind(lines, mods, rng, fresh):
    """A synchronous reset made asynchronous, or the other way."""
    site = pick_reset_site(lines, mods, rng)
    if site is None:
        return None
    i, m, types, ind, rst, rt = site
    a = fresh()
    if rt == '!firrtl.asyncreset':
        conv = '%s%s = firrtl.asUInt %s : (!firrtl.asyncreset) -> !firrtl.uint<1>' % (ind, a, rst)
        types[1], what = '!firrtl.uint<1>', 'made synchronous'
    else:
        conv = '%s%s = firrtl.asAsyncReset %s : (%s) -> !firrtl.asyncreset' % (ind, a, rst, rt)
        types[1], what = '!firrtl.asyncreset', 'made asynchronous'
    return Mutant(i, [conv, regreset(m, m.group(3), a, m.group(5), types)],
                  'reset of line %d %s' % (i + 1, what))


def flipped(value, signed, width, bit):
    """`value` of the given type with one bit flipped, as printed."""
    u = (value % (1 << width)) ^ (1 << bit)
    if signed and u >= 1 << (width - 1):
        u -= 1 << width
    return u


def reset_value(lines, mods, rng, fresh):
    """A register's reset value with one bit flipped."""
    sites = []
    for i, m, mod in reset_sites(lines, mods, applied=True):
        t = int_type(split_top(m.group(7))[2])
        if t and t[1] >= 1:
            sites.append((i, m, t))
    if not sites:
        return None
    i, m, (signed, w) = rng.choice(sites)
    types = split_top(m.group(7))
    ind, rv, vt = m.group(1), m.group(5), types[2]
    bit = rng.randrange(w)
    k, x = fresh(), fresh()
    out = ['%s%s = firrtl.constant %d : !firrtl.uint<%d>' % (ind, k, 1 << bit, w)]
    if signed:
        u = fresh()
        out.append('%s%s = firrtl.asUInt %s : (%s) -> !firrtl.uint<%d>' % (ind, u, rv, vt, w))
        rv, vt = u, '!firrtl.uint<%d>' % w
    out.append('%s%s = firrtl.xor %s, %s : (%s, !firrtl.uint<%d>) -> !firrtl.uint<%d>' % (
        ind, x, rv, k, vt, w, w))
    new = x
    if signed:
        s = fresh()
        out.append('%s%s = firrtl.asSInt %s : (!firrtl.uint<%d>) -> !firrtl.sint<%d>' % (ind, s, x, w, w))
        new = s
    types[2] = '!firrtl.%sint<%d>' % ('s' if signed else 'u', w)
    out.append(regreset(m, m.group(3), m.group(4), new, types))
    return Mutant(i, out, 'reset value of line %d, bit %d flipped' % (i + 1, bit))


MUX = re.compile(r'^(.*= firrtl\.mux\()(%s), (%s), (%s)(\) : \()(.*)(\) -> .*)$' % (NAME, NAME, NAME))


def mux_swapped(lines, mods, rng, fresh):
    """The arms of a mux swapped."""
    sites = []
    for i, l in enumerate(lines):
        m = MUX.match(l)
        if m:
            mod = module_of(mods, i)
            if mod is None or not dead_value(lines, mod, DEF.match(l).group(2)):
                sites.append((i, m))
    if not sites:
        return None
    i, m = rng.choice(sites)
    ts = split_top(m.group(6))
    new = '%s%s, %s, %s%s%s%s' % (m.group(1), m.group(2), m.group(4), m.group(3), m.group(5),
                                  ', '.join([ts[0], ts[2], ts[1]]), m.group(7))
    return Mutant(i, [new], 'arms of the mux of line %d swapped' % (i + 1))


CONST = re.compile(r'^(.*= firrtl\.constant )(-?\d+)( : )(\S+)(.*)$')
SPECIAL = re.compile(r'^(.*= firrtl\.specialconstant )([01])( : )(\S+)(.*)$')
AGGREGATE = re.compile(r'^(.*= firrtl\.aggregateconstant )(\[.*\])((?: \{.*\})? : .*)$')
ELEMENT = re.compile(r'(-?\d+) : ([us])i(\d+)')


def cast_of(lines, mod, v):
    """Whether some op of module `mod` casts `v` into another type."""
    use = re.compile(r'= firrtl\.as\w+ %s(?![\w$.\-])' % re.escape(v))
    return any(use.search(lines[j]) for j in range(mod.start, mod.end))


def constant_sites(lines, mods):
    """(line, match, [(signed, width) of each bit-holding leaf]) of every
    constant of some bits whose value reaches more than overridden
    connects. A constant clock only matters where it is cast into a value:
    as a clock it never rises, whatever its value."""
    sites = []
    for i, l in enumerate(lines):
        m = CONST.match(l) or SPECIAL.match(l) or AGGREGATE.match(l)
        if not m:
            continue
        if m.re is CONST:
            t = int_type(m.group(4))
            leafs = [t] if t else []
        elif m.re is SPECIAL:
            leafs = [(False, 1)]
        else:
            leafs = [(s == 's', int(w)) for _, s, w in ELEMENT.findall(m.group(2))]
        leafs = [t for t in leafs if t[1] >= 1]
        if not leafs:
            continue
        mod = module_of(mods, i)
        if mod is None:
            sites.append((i, m, leafs))
            continue
        v = DEF.match(l).group(2)
        if m.re is SPECIAL and m.group(4) == '!firrtl.clock' and not cast_of(lines, mod, v):
            continue
        if not dead_value(lines, mod, v):
            sites.append((i, m, leafs))
    return sites


def constant_bit(lines, mods, rng, fresh):
    """One bit of a constant (integer, special or aggregate) flipped."""
    sites = constant_sites(lines, mods)
    if not sites:
        return None
    i, m, leafs = rng.choice(sites)
    bits = [(k, b) for k, (_, w) in enumerate(leafs) for b in range(w)]
    k, bit = rng.choice(bits)
    if m.re is CONST:
        v = flipped(int(m.group(2)), leafs[0][0], leafs[0][1], bit)
        new = m.group(1) + str(v) + m.group(3) + m.group(4) + m.group(5)
        what = 'bit %d of the constant' % bit
    elif m.re is SPECIAL:
        new = m.group(1) + str(1 - int(m.group(2))) + m.group(3) + m.group(4) + m.group(5)
        what = 'the special constant'
    else:
        elements = ELEMENT.finditer(m.group(2))
        e = [x for x in elements if int(x.group(3)) >= 1][k]
        v = flipped(int(e.group(1)), e.group(2) == 's', int(e.group(3)), bit)
        text = m.group(2)
        text = text[:e.start(1)] + str(v) + text[e.end(1):]
        new = m.group(1) + text + m.group(3)
        what = 'bit %d of element %d of the aggregate constant' % (bit, k)
    return Mutant(i, [new], '%s of line %d flipped' % (what, i + 1))


WHEN = re.compile(r'^(\s*)firrtl\.when (%s) : (\S+) \{$' % NAME)


def drives_bits(lines, i):
    """Whether the when of line i holds a live connect of some bit: one
    that is not always overridden and gives its sink a value other than
    the one it holds before the when (connects that repeat one another
    inside the when count as one)."""
    depth = 0
    for j in range(i, len(lines)):
        c = CONNECT.match(lines[j])
        if (c and has_bits(split_top(c.group(5))[0]) and
                not overridden(lines, j, c.group(3)) and repeat_origin(lines, j) > i):
            return True
        depth += lines[j].count('{') - lines[j].count('}')
        if depth <= 0:
            return False
    return False


def when_negated(lines, mods, rng, fresh):
    """The condition of a when that drives some bit negated."""
    sites = [(i, m) for i, l in enumerate(lines) for m in [WHEN.match(l)]
             if m and drives_bits(lines, i)]
    if not sites:
        return None
    i, m = rng.choice(sites)
    n = fresh()
    ind, c, t = m.group(1), m.group(2), m.group(3)
    rt = '!firrtl.const.uint<1>' if 'const.' in t else '!firrtl.uint<1>'
    return Mutant(i, ['%s%s = firrtl.not %s : (%s) -> %s' % (ind, n, c, t, rt),
                      '%sfirrtl.when %s : %s {' % (ind, n, rt)],
                  'condition of the when of line %d negated' % (i + 1))


def block_covers(lines, j, sink):
    """(whether the block starting at line j always connects `sink`, the
    line of its closing brace)."""
    covered, depth = False, 0
    while j < len(lines):
        stripped = lines[j].strip()
        if depth == 0 and stripped.startswith('}'):
            return covered, j
        if depth == 0 and WHEN.match(lines[j]):
            c, j = when_covers(lines, j, sink)
            covered |= c
            j += 1
            continue
        c = CONNECT.match(lines[j])
        if depth == 0 and c and c.group(3) == sink:
            covered = True
        if stripped.startswith('}'):
            depth -= 1
        if stripped.endswith('{'):
            depth += 1
        j += 1
    return False, j


def when_covers(lines, j, sink):
    """(whether the when of line j connects `sink` in both of its blocks,
    the line of its last closing brace)."""
    then, end = block_covers(lines, j + 1, sink)
    if end < len(lines) and lines[end].strip() == '} else {':
        other, end = block_covers(lines, end + 1, sink)
        return then and other, end
    return False, end


def overridden(lines, i, sink):
    """Whether the connect of line i to `sink` is always overridden: a later
    connect to the same value in its own block or an enclosing one, or a
    later when there that connects it in both blocks, which last-connect
    semantics lets win whatever the conditions."""
    depth = low = 0
    for j in range(i + 1, len(lines)):
        line = lines[j]
        stripped = line.strip()
        if depth == low and WHEN.match(line) and when_covers(lines, j, sink)[0]:
            return True
        if stripped.startswith('}'):
            depth -= 1
            low = min(low, depth)
        if stripped.endswith('{'):
            if re.match(r'^\s*firrtl\.(?:ext)?module\b', line):
                return False
            depth += 1
        c = CONNECT.match(line)
        if c and c.group(3) == sink and depth == low:
            return True
    return False


def opener(lines, j):
    """The line that opens the block closed at line j, which starts with
    `}`: for the then block of a when (`} else {`) or its else block, the
    when itself."""
    depth = 1
    for k in range(j - 1, -1, -1):
        stripped = lines[k].strip()
        if stripped.startswith('}'):
            if not stripped.endswith('{'):
                depth += 1
        elif stripped.endswith('{'):
            depth -= 1
            if depth == 0:
                return k
    return 0


ACCESS = re.compile(r'^\s*(%s) = firrtl\.sub(?:field|index|access) (%s)\[' % (NAME, NAME))


# Per thread (difftest mutates in several): the lines last asked about and
# the root of each access in them.
_ACCESSES = threading.local()


def overlaps(lines, a, b):
    """Whether the values a and b may share a bit: one is reached from the
    other by field, index and dynamic accesses (names of every module)."""
    if getattr(_ACCESSES, 'lines', None) is not lines:
        _ACCESSES.lines = lines
        _ACCESSES.root = {m.group(1): m.group(2) for m in map(ACCESS.match, lines) if m}
    root = _ACCESSES.root

    def chain(v):
        out = [v]
        while v in root and len(out) < 64:
            v = root[v]
            out.append(v)
        return out
    return a in chain(b) or b in chain(a)


def repeats(lines, i):
    """Whether the connect of line i gives its sink the value the sink holds
    there anyway."""
    return repeated(lines, i) is not None


def repeat_origin(lines, i):
    """The line of the first connect of the chain of repeats that ends
    with the connect of line i (i itself if it repeats none)."""
    while True:
        k = repeated(lines, i)
        if k is None:
            return i
        i = k


def repeated(lines, i):
    """The line of the connect whose value the connect of line i repeats:
    the connect before it on the way from the module's top, with no when in
    between that may connect the sink, if it has the same source; else
    None."""
    c = CONNECT.match(lines[i])
    sink, src, types = c.group(3), c.group(4), c.group(5)
    j = i - 1
    while j >= 0:
        line = lines[j]
        stripped = line.strip()
        if MODULE.match(line):
            return None
        if stripped == '} else {':
            # In an else block: its then block did not run.
            j = opener(lines, j) - 1
            continue
        if stripped.startswith('}'):
            # A statement with blocks before it, which may connect the sink.
            h = opener(lines, j)
            for k in range(h, j):
                d = CONNECT.match(lines[k])
                if d and overlaps(lines, d.group(3), sink):
                    return None
            j = h - 1
            continue
        d = CONNECT.match(line)
        if d and d.group(3) == sink:
            return j if d.group(4) == src and d.group(5) == types else None
        if d and overlaps(lines, d.group(3), sink):
            return None
        j -= 1
    return None


def live_connect(lines, i):
    """Whether line i is a connect of some bit that is neither always
    overridden nor a repeat of the value its sink holds already."""
    c = CONNECT.match(lines[i])
    return (c is not None and has_bits(split_top(c.group(5))[0]) and
            not overridden(lines, i, c.group(3)) and not repeats(lines, i))


def dead_value(lines, mod, v, seen=None):
    """Whether value `v` of module `mod` only reaches connects that are
    always overridden: through the ops that compute from it, into such
    connects and nothing else."""
    seen = set() if seen is None else seen
    if v in seen:
        return True
    seen.add(v)
    use = re.compile(r'%s(?![\w$.\-])' % re.escape(v))
    for j in range(mod.start + 1, mod.end):
        line = lines[j]
        if not use.search(line):
            continue
        d = DEF.match(line)
        if d and d.group(2) == v:
            continue  # its definition
        c = CONNECT.match(line)
        if c:
            if c.group(4) != v or c.group(3) == v or not overridden(lines, j, c.group(3)):
                return False
            continue
        r = RESET.match(line)
        if r and r.group(5) == v and v not in (r.group(3), r.group(4)) and never_reset(mod, r):
            continue  # the reset value of a register that never resets
        if d and d.group(4) not in ('mem', 'instance', 'regreset', 'reg', 'wire'):
            names = [d.group(2)] + re.findall(NAME, d.group(3))
            if all(dead_value(lines, mod, n, seen) for n in names):
                continue
        return False
    return True


def module_of(mods, i):
    for mod in mods:
        if mod.start <= i < mod.end:
            return mod
    return None


def has_bits(t):
    """Whether a printed type holds at least one bit."""
    return re.search(r'int<[1-9]|clock|reset', t) is not None


def connect_dropped(lines, mods, rng, fresh):
    """A connect to an output leaf dropped."""
    sites = []
    for mod in mods:
        for i in range(mod.start, mod.end):
            c = CONNECT.match(lines[i])
            if c and mod.base(c.group(3)) in mod.ports and live_connect(lines, i):
                sites.append(i)
    if not sites:
        return None
    i = rng.choice(sites)
    return Mutant(i, [], 'connect of line %d dropped' % (i + 1))


CLASSES = [
    ('reg-clock-stuck', reg_clock_stuck),
    ('mem-clock-stuck', mem_clock_stuck),
    ('ruw-changed', ruw_changed),
    ('latency-changed', latency_changed),
    ('reset-polarity', reset_polarity),
    ('reset-kind', reset_kind),
    ('reset-value', reset_value),
    ('mux-swapped', mux_swapped),
    ('constant-bit', constant_bit),
    ('when-negated', when_negated),
    ('connect-dropped', connect_dropped),
]


def mutate(text, cls, rng, **limits):
    """(mutated text, description) for class `cls`, or None without a site."""
    lines = text.splitlines()
    fn = dict(CLASSES)[cls]
    kw = limits if cls == 'latency-changed' else {}
    mut = fn(lines, modules(lines), rng, Namer(lines), **kw)
    if mut is None:
        return None
    return '\n'.join(mut.apply(lines)) + '\n', mut.what


def main():
    """mutate.py FILE [N]: every class's mutant of FILE for the seeds 0 to
    N-1 (default 1), each headed by `// CLASS: what` and split by
    `// -----`, for orbek-opt --split-input-file."""
    import random
    import sys
    text = open(sys.argv[1]).read()
    out = []
    for seed in range(int(sys.argv[2]) if len(sys.argv) > 2 else 1):
        for cls, _ in CLASSES:
            got = mutate(text, cls, random.Random(seed), max_read=4, max_write=4)
            if got:
                out.append('// %s: %s\n%s' % (cls, got[1], got[0]))
            else:
                out.append('// %s: no site\n' % cls)
    sys.stdout.write('// -----\n'.join(out))


if __name__ == '__main__':
    main()
