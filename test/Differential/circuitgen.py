#!/usr/bin/env python3
"""Writes one random, valid FIRRTL circuit to stdout.

    circuitgen.py --seed S [--size K] [--features LIST]
    circuitgen.py --seeds A:B --out-dir DIR [--size K] [--features LIST]

The same seed, size and features always give the same circuit. The second
form writes the circuits of the seeds A to B-1 to DIR/seed-S.mlir. Circuits
hold ports of ground and aggregate types, wires, nodes, registers with and
without resets, memories, nested when/else blocks, primitive ops, probes and
forces, and the shapes that the canonicalizer simplifies (self-driven
registers, constant conditions, single-driver wires, unused memory ports,
depth-1 memories, nodes of sink-flow values, forced declarations,
alias-typed wires). The features, all on by default: `clocks` (registers and
memory ports on a second clock input, constant, inverted and gated clocks),
`subaccess` (dynamic reads by indices that may be unknown or out of range),
`latency` (read latencies 0 to 3, write latencies 1 to 3).

State is made observable: the generator tracks which values are known once
reset is over, and most sinks (wires, registers, outputs, instance inputs)
are driven by known values only, under known conditions; most registers are
reset, by `rst` or by logic of it, and take a value of the inputs that
changes from cycle to cycle; most memories are "orderly" (addresses,
enables and masks of the inputs, one writer at a time, reads at the written
address in the same or the next cycle, every word written once after
power-on, the input `init`, by a counter that sweeps the addresses,
read-write ports mostly reading, later writers at some of the edges the
earlier ones leave free); every module has six input bits or more, and the
reset and `init` of its submodules; every submodule is instantiated, mostly
with known inputs; when conditions and mux selectors are mostly bits of the
inputs, and when blocks mostly drive observed sinks no earlier when drives;
and each register leaf, memory read data, instance output and the leaves of
half the wires get an output port of their own.

Every sink but a register is driven (or invalidated) at the top level before
any conditional connect, so every value is fully initialized. Combinational
loops are avoided by ordering: each wire, memory and instance gets a rank when
it is declared, every value carries the highest rank it reads
combinationally, and a sink of rank t is only driven by values of lower rank.
Registers and module inputs read at rank -1; the read data of a memory and
the outputs of an instance read at its rank, which its addresses, enables and
inputs are ranked with. Forces take their values from module inputs and
constants, which no force can reach.
"""

import argparse
import os
import random
import sys

INF = 1 << 30


# Types are tuples: ('uint', w), ('sint', w), ('clock',), ('asyncreset',),
# ('bundle', ((name, flip, type), ...)), ('vector', type, n), ('alias', name, type).
def uint(w):
    return ('uint', w)


def sint(w):
    return ('sint', w)


CLOCK = ('clock',)
ASYNC = ('asyncreset',)


def tstr(t, top=True):
    k = t[0]
    if k in ('uint', 'sint'):
        s = '%s<%d>' % (k, t[1])
    elif k in ('clock', 'asyncreset'):
        s = k
    elif k == 'bundle':
        s = 'bundle<' + ', '.join(
            '%s%s: %s' % (n, ' flip' if f else '', tstr(ft, False))
            for n, f, ft in t[1]) + '>'
    elif k == 'vector':
        s = 'vector<%s, %d>' % (tstr(t[1], False), t[2])
    elif k == 'alias':
        s = 'alias<%s, %s>' % (t[1], tstr(t[2], False))
    elif k == 'probe':
        s = 'probe<%s>' % tstr(t[1], False)
    elif k == 'rwprobe':
        s = 'rwprobe<%s>' % tstr(t[1], False)
    else:
        raise ValueError(t)
    return '!firrtl.' + s if top else s


def strip(t):
    while t[0] == 'alias':
        t = t[2]
    return t


def is_int(t):
    return strip(t)[0] in ('uint', 'sint')


def width(t):
    return strip(t)[1]


def kind(t):
    return strip(t)[0]


def leaves(t, path=(), flip=False):
    """The ground leaves of a type: (access path, leaf type, flipped)."""
    s = strip(t)
    if s[0] == 'bundle':
        out = []
        for i, (n, f, ft) in enumerate(s[1]):
            out += leaves(ft, path + (('f', n),), flip ^ f)
        return out
    if s[0] == 'vector':
        out = []
        for i in range(s[2]):
            out += leaves(s[1], path + (('i', i),), flip)
        return out
    return [(path, t, flip)]


def passive(t):
    s = strip(t)
    if s[0] == 'bundle':
        return tuple(('bundle', tuple((n, False, passive(ft)) for n, _, ft in s[1])))
    if s[0] == 'vector':
        return ('vector', passive(s[1]), s[2])
    return t


def mask_type(t):
    s = strip(t)
    if s[0] == 'bundle':
        return ('bundle', tuple((n, False, mask_type(ft)) for n, _, ft in s[1]))
    if s[0] == 'vector':
        return ('vector', mask_type(s[1]), s[2])
    return uint(1)


# The input bits (but resets and `init`) every module has at least.
MIN_INPUT_BITS = 6


def input_bits(ports):
    """The bits of the integer leaves that the input ports `i*` drive in."""
    return sum(width(lt) for d, n, t in ports if d == 'in' and n.startswith('i') and n != 'init'
               for _, lt, flip in leaves(t) if not flip and is_int(lt))


class Val:
    """A readable value: its SSA name, type and combinational rank, and
    whether it is known in every cycle once the first reset is over (inputs,
    constants, logic of known values, the state that only known values
    drive)."""

    def __init__(self, name, ty, dep, known=False):
        self.name, self.ty, self.dep, self.known = name, ty, dep, known


class Sink:
    """A ground leaf that must be driven, by values of rank below `rank`."""

    def __init__(self, name, ty, rank, clock=False):
        self.name, self.ty, self.rank, self.clock = name, ty, rank, clock
        self.conditional = True  # may also be driven under a when
        self.own_clock = False  # a memory port clock, which may be another clock
        self.gates = ((), None)  # input bits its clock's gate avoids, and the set it joins
        self.known = False  # driven by known values only, under known conditions
        self.observed = False  # reaches an output port of its own
        self.root, self.path = None, ()  # the declaration and the path to the leaf


class ModuleGen:
    def __init__(self, rng, name, size, submodules, public, features=()):
        self.rng = rng
        self.features = set(features)
        self.name = name
        self.size = size
        self.submodules = submodules
        self.public = public
        self.lines = []
        self.indent = 4
        self.counter = 0
        self.rank = 0
        self.scopes = [[]]  # readable values, one list per block
        self.sinks = []
        self.aggsinks = []  # (name, type, rank) of passive aggregate wires
        self.regs = []  # (leaf sinks, reset value or None) of registers
        self.forceable = []  # (rwprobe value, type)
        self.force_targets = []  # plain-typed declarations, for firrtl.force
        self.ports = []
        self.clk = None
        self.resets = []  # uint<1> reset-like inputs
        self.arst = None
        self.probe_out = []  # (port name, type) of output probes
        self.used = set()
        self.accessors = {}
        self.observe = []  # values that get an output port of their own
        self.preset = {}  # sink name -> function giving the value it is driven by
        self.instantiated = set()
        self.vectors = []  # (name, type, rank) of readable vectors of ground elements
        self.clk2 = None
        self.init = False  # has an input `init`, asserted at power-on only
        self.cond_driven = set()  # sinks that some when block drives

    # -- emission helpers ---------------------------------------------------
    def fresh(self, base):
        self.counter += 1
        return '%s%d' % (base, self.counter)

    def emit(self, text):
        self.lines.append(' ' * self.indent + text)

    def add(self, v):
        self.scopes[-1].append(v)
        return v

    def pool(self, pred=lambda v: True):
        return [v for scope in self.scopes for v in scope if pred(v)]

    def chance(self, p):
        return self.rng.random() < p

    def pick(self, xs):
        return xs[self.rng.randrange(len(xs))]

    def rand_ground(self, maxw=8, allow_zero=True):
        # Zero widths are rarer: what is made of them is a constant.
        w = self.pick([0, 1, 1, 2, 3, 4, 5, 8, 1, 1, 2, 3, 4, 5, 6, 8] if allow_zero else
                      [1, 1, 2, 3, 4, 5, 8])
        w = min(w, maxw)
        return uint(w) if self.chance(0.65) else sint(w)

    def rand_agg(self):
        if self.chance(0.5):
            return ('vector', self.rand_ground(4), self.rng.randint(1, 3))
        n = self.rng.randint(1, 3)
        fields = []
        for i in range(n):
            ft = self.rand_ground(5)
            if self.chance(0.2):
                ft = ('vector', ft, 2)
            fields.append(('abcdefg'[i], False, ft))
        return ('bundle', tuple(fields))

    def const(self, t, value=None):
        """A constant of ground integer type t (a fresh op each time)."""
        w = width(t)
        if value is None:
            if w == 0:
                value = 0
            elif kind(t) == 'uint':
                value = self.rng.randrange(1 << w)
            else:
                value = self.rng.randrange(-(1 << (w - 1)), 1 << (w - 1))
        name = self.fresh('c')
        self.emit('%%%s = firrtl.constant %d : %s' % (name, value, tstr(strip(t))))
        return Val(name, strip(t), -1, True)

    def access(self, root, path, ty):
        """The SSA name of a leaf of `root` along `path`; `ty` is root's type."""
        name = root
        t = ty
        for i, step in enumerate(path):
            s = strip(t)
            key = (root, path[:i + 1])
            if key in self.accessors and len(self.scopes) == 1:
                name = self.accessors[key]
                t = [ft for n, _, ft in s[1] if n == step[1]][0] if step[0] == 'f' else s[1]
                continue
            new = self.fresh('x')
            if len(self.scopes) == 1:
                self.accessors[key] = new
            if step[0] == 'f':
                self.emit('%%%s = firrtl.subfield %%%s[%s] : %s' % (new, name, step[1], tstr(t)))
                t = [ft for n, _, ft in s[1] if n == step[1]][0]
            else:
                self.emit('%%%s = firrtl.subindex %%%s[%d] : %s' % (new, name, step[1], tstr(t)))
                t = s[1]
            name = new
        return name

    # -- expressions --------------------------------------------------------
    def op1(self, opname, v, rt, attrs=''):
        name = self.fresh('e')
        self.emit('%%%s = firrtl.%s %%%s%s : (%s) -> %s' %
                  (name, opname, v.name, attrs, tstr(v.ty), tstr(rt)))
        self.used.add(v.name)
        return Val(name, rt, v.dep, v.known)

    def op2(self, opname, a, b, rt):
        name = self.fresh('e')
        self.emit('%%%s = firrtl.%s %%%s, %%%s : (%s, %s) -> %s' %
                  (name, opname, a.name, b.name, tstr(a.ty), tstr(b.ty), tstr(rt)))
        self.used.update((a.name, b.name))
        return Val(name, rt, max(a.dep, b.dep), a.known and b.known)

    def coerce(self, v, t):
        """A value of exactly the ground integer type t (up to aliases)."""
        want = strip(t)
        s = v
        ws = width(s.ty)
        if ws > want[1]:
            if want[1] == 0:
                s = self.op1('tail', s, uint(0), ', %d' % ws)
            else:
                s = self.op1('bits', s, uint(want[1]), ' %d to 0' % (want[1] - 1))
        elif ws < want[1]:
            s = self.op1('pad', s, (kind(s.ty), want[1]), ', %d' % want[1])
        if kind(s.ty) != want[0]:
            s = self.op1('asUInt' if want[0] == 'uint' else 'asSInt', s, want)
        return s

    def readable(self, maxdep):
        return self.pool(lambda v: v.dep < maxdep and is_int(v.ty))

    def prefer_known(self, cands, known=False):
        """The known candidates if `known`, and mostly otherwise: unknown
        bits hide every fault in the logic they reach."""
        ks = [v for v in cands if v.known]
        if known or (ks and self.chance(0.85)):
            return ks
        return cands

    def source(self, t, maxdep, known=False, avoid=None):
        """Some value usable to drive a sink of ground type t; a known one if
        `known`; mostly not `avoid`."""
        cands = self.prefer_known(self.readable(maxdep), known)
        if avoid is not None and self.chance(0.9):
            cands = [v for v in cands if v.name != avoid]
        if not cands or self.chance(0.1):
            return self.const(t)
        unused = [v for v in cands if v.name not in self.used]
        if unused and self.chance(0.6):
            cands = unused
        same = [v for v in cands if strip(v.ty) == strip(t)]
        if same and self.chance(0.6):
            return self.pick(same)
        return self.coerce(self.pick(cands), t)

    def operand(self, want_kind=None, maxw=10, minw=0):
        cands = self.prefer_known(self.pool(
            lambda v: is_int(v.ty) and minw <= width(v.ty) <= maxw and
            (want_kind is None or kind(v.ty) == want_kind)))
        if not cands:
            t = (want_kind or 'uint', min(maxw, max(minw, 3)))
            return self.const(t)
        unused = [v for v in cands if v.name not in self.used]
        if unused and self.chance(0.5):
            return self.pick(unused)
        return self.pick(cands)

    def gen_expr(self):
        op = self.pick([
            'add', 'sub', 'mul', 'div', 'rem', 'and', 'or', 'xor', 'not', 'neg',
            'cat', 'bits', 'head', 'tail', 'pad', 'shl', 'shr', 'dshl', 'dshr',
            'eq', 'neq', 'lt', 'leq', 'gt', 'geq', 'mux', 'andr', 'orr', 'xorr',
            'asUInt', 'asSInt', 'cvt', 'const', 'node', 'probe', 'shape'] +
            (['subaccess'] * 2 if 'subaccess' in self.features and self.vectors else []))
        if op == 'subaccess':
            return self.gen_subaccess()
        if op in ('add', 'sub', 'mul', 'div', 'rem', 'and', 'or', 'xor', 'eq', 'neq',
                  'lt', 'leq', 'gt', 'geq', 'cat'):
            a = self.operand(maxw=12)
            k = kind(a.ty)
            b = a if self.chance(0.1) else self.operand(k, maxw=12)
            if kind(b.ty) != k:
                b = self.coerce(b, (k, width(b.ty)))
            nonzero = False
            if op in ('div', 'rem') and self.chance(0.75):
                # Mostly a divisor that is never 0: a quotient by 0 is
                # unknown, and that spreads through the state it reaches.
                w = self.rng.randint(1, 4)
                vals = [v for v in (range(1, 1 << w) if k == 'uint' else
                                    range(-(1 << (w - 1)), 1 << (w - 1))) if v]
                b = self.const((k, w), self.pick(vals))
                nonzero = True
            wa, wb = width(a.ty), width(b.ty)
            rt = {
                'add': (k, max(wa, wb) + 1), 'sub': (k, max(wa, wb) + 1),
                'mul': (k, wa + wb), 'div': (k, wa + (1 if k == 'sint' else 0)),
                'rem': (k, min(wa, wb)), 'and': uint(max(wa, wb)),
                'or': uint(max(wa, wb)), 'xor': uint(max(wa, wb)),
                'cat': uint(wa + wb),
            }.get(op, uint(1))
            v = self.op2(op, a, b, rt)
            if op in ('div', 'rem') and not nonzero:
                v.known = False  # a divisor of 0 gives x
            return v
        if op in ('not', 'neg', 'andr', 'orr', 'xorr', 'asUInt', 'asSInt', 'cvt'):
            a = self.operand(maxw=12)
            k, w = kind(a.ty), width(a.ty)
            if op == 'cvt' and a.ty[0] == 'alias':
                a = self.coerce(a, strip(a.ty))
            rt = {'not': uint(w), 'neg': sint(w + 1), 'asUInt': uint(w), 'asSInt': sint(w),
                  'cvt': sint(w + 1) if k == 'uint' else sint(w)}.get(op, uint(1))
            return self.op1(op, a, rt)
        if op == 'bits':
            a = self.operand(minw=1)
            w = width(a.ty)
            hi = self.rng.randrange(w)
            lo = self.rng.randint(0, hi)
            return self.op1('bits', a, uint(hi - lo + 1), ' %d to %d' % (hi, lo))
        if op in ('head', 'tail'):
            a = self.operand()
            w = width(a.ty)
            n = self.rng.randint(0, w)
            return self.op1(op, a, uint(n if op == 'head' else w - n), ', %d' % n)
        if op in ('pad', 'shl', 'shr'):
            a = self.operand()
            k, w = kind(a.ty), width(a.ty)
            n = self.rng.randint(0, w + 3 if op != 'shl' else 3)
            rt = {'pad': (k, max(w, n)), 'shl': (k, w + n),
                  'shr': (k, max(w - n, 1 if k == 'sint' else 0))}[op]
            return self.op1(op, a, rt, ', %d' % n)
        if op in ('dshl', 'dshr'):
            a = self.operand(maxw=8)
            b = self.operand('uint', maxw=2 if op == 'dshl' else 4)
            w = width(a.ty)
            rt = (kind(a.ty), w + (1 << width(b.ty)) - 1 if op == 'dshl' else w)
            return self.op2(op, a, b, rt)
        if op == 'mux':
            sel = self.operand('uint', maxw=1, minw=1)
            if self.chance(0.4):  # a known selector, so that both arms show
                sel = self.known_bit(0, const=0)
            a = self.operand()
            b = a if self.chance(0.15) else self.operand(kind(a.ty))
            if kind(b.ty) != kind(a.ty):
                b = self.coerce(b, (kind(a.ty), width(b.ty)))
            if self.chance(0.15):
                sel = self.const(uint(1))
            rt = (kind(a.ty), max(width(a.ty), width(b.ty)))
            name = self.fresh('e')
            self.emit('%%%s = firrtl.mux(%%%s, %%%s, %%%s) : (%s, %s, %s) -> %s' % (
                name, sel.name, a.name, b.name, tstr(sel.ty), tstr(a.ty), tstr(b.ty), tstr(rt)))
            self.used.update((sel.name, a.name, b.name))
            return Val(name, rt, max(sel.dep, a.dep, b.dep), sel.known and a.known and b.known)
        if op == 'const':
            return self.const(self.rand_ground(8))
        if op == 'node':
            a = self.operand()
            name = self.fresh('n')
            top = len(self.scopes) == 1
            if top and self.chance(0.25) and a.ty[0] != 'alias':
                self.emit('%%%s, %%%s_ref = firrtl.node %%%s forceable : %s' %
                          (name, name, a.name, tstr(a.ty)))
                self.forceable.append((Val(name + '_ref', ('rwprobe', a.ty), -1), a.ty))
            else:
                self.emit('%%%s = firrtl.node %%%s : %s' % (name, a.name, tstr(a.ty)))
            if top and a.ty[0] != 'alias':
                self.force_targets.append(Val(name, a.ty, a.dep))
            self.used.add(a.name)
            return Val(name, a.ty, a.dep, a.known)
        if op == 'probe':
            a = self.operand()
            p = self.fresh('p')
            self.emit('%%%s = firrtl.ref.send %%%s : %s' % (p, a.name, tstr(a.ty)))
            name = self.fresh('e')
            self.emit('%%%s = firrtl.ref.resolve %%%s : %s' % (name, p, tstr(('probe', a.ty))))
            self.used.add(a.name)
            return Val(name, a.ty, a.dep, a.known)
        # Shapes that the folds answer with an operand.
        a = self.operand(minw=1)
        k, w = kind(a.ty), width(a.ty)
        which = self.rng.randrange(5)
        if which == 0:  # asUInt(asSInt(x)) or asSInt(asUInt(x))
            mid = self.op1('asSInt' if k == 'uint' else 'asUInt', a,
                           sint(w) if k == 'uint' else uint(w))
            return self.op1('asUInt' if k == 'uint' else 'asSInt', mid, (k, w))
        if which == 1:  # bits(cat(y, x), w-1, 0)
            b = self.operand(k)
            c = self.op2('cat', b, a, uint(width(b.ty) + w))
            return self.op1('bits', c, uint(w), ' %d to 0' % (w - 1))
        if which == 2:  # pad without widening
            return self.op1('pad', a, (k, w), ', %d' % self.rng.randint(0, w))
        if which == 3:  # and(x, x) / or(x, x)
            return self.op2(self.pick(['and', 'or']), a, a, uint(w))
        sel = self.operand('uint', maxw=1, minw=1)  # mux with equal arms
        name = self.fresh('e')
        self.emit('%%%s = firrtl.mux(%%%s, %%%s, %%%s) : (%s, %s, %s) -> %s' % (
            name, sel.name, a.name, a.name, tstr(sel.ty), tstr(a.ty), tstr(a.ty), tstr(strip(a.ty))))
        return Val(name, strip(a.ty), max(a.dep, sel.dep), a.known and sel.known)

    def gen_subaccess(self):
        """A dynamic read of a vector, by an index that may be out of range
        or unknown."""
        vec, ty, dep = self.pick(self.vectors)
        n = strip(ty)[2]
        k = max(1, (n - 1).bit_length()) + self.rng.randint(0, 1)
        if self.chance(0.1):
            inv = self.fresh('inv')
            self.emit('%%%s = firrtl.invalidvalue : %s' % (inv, tstr(uint(k))))
            idx = Val(inv, uint(k), -1)
        else:
            idx = self.coerce(self.operand('uint', maxw=k + 1), uint(k))
            if idx.ty[0] == 'alias':
                idx = self.op1('pad', idx, uint(k), ', %d' % k)
        name = self.fresh('e')
        self.emit('%%%s = firrtl.subaccess %%%s[%%%s] : %s, %s' % (
            name, vec, idx.name, tstr(ty), tstr(uint(k))))
        self.used.add(idx.name)
        return Val(name, strip(ty)[1], max(dep, idx.dep))

    def clock_for(self, constant=True, avoid=(), note=None):
        """The clock of a register or memory port: mostly the module's, with
        the clocks feature also a second input clock, a constant, the
        inverted clock or a clock made of logic. `self.ticks` tells whether
        it rises in some cycles, knowably. A gate is a bit of the inputs,
        mostly none of `avoid`, and is added to `note`."""
        self.ticks = True
        if 'clocks' not in self.features or self.chance(0.85):
            return self.clk
        roll = self.rng.random()
        if roll < 0.3 and self.clk2:
            return self.clk2
        name = self.fresh('k')
        if roll < 0.36 and constant:
            self.ticks = False
            if self.chance(0.5):
                self.emit('%%%s = firrtl.specialconstant %d : %s' % (name, self.rng.randint(0, 1), tstr(CLOCK)))
            else:
                c = self.const(uint(1))
                self.emit('%%%s = firrtl.asClock %%%s : (%s) -> %s' % (name, c.name, tstr(c.ty), tstr(CLOCK)))
            return name
        if roll < 0.65:
            u = self.fresh('k')
            self.emit('%%%s = firrtl.asUInt %%%s : (%s) -> %s' % (u, self.clk, tstr(CLOCK), tstr(uint(1))))
            nu = self.op1('not', Val(u, uint(1), -1), uint(1))
            self.emit('%%%s = firrtl.asClock %%%s : (%s) -> %s' % (name, nu.name, tstr(uint(1)), tstr(CLOCK)))
            return name
        # The clock gated by a bit of the inputs, which toggles from cycle to
        # cycle: it rises in the cycles that enable it. A gate of logic may
        # be true in few cycles or none (an equality of wide values), and a
        # reset ticks in reset cycles only.
        v = self.known_bit(0, const=0, avoid=avoid, note=note)
        self.ticks = v.known
        u = self.fresh('k')
        self.emit('%%%s = firrtl.asUInt %%%s : (%s) -> %s' % (u, self.clk, tstr(CLOCK), tstr(uint(1))))
        g = self.op2('and', Val(u, uint(1), -1), v, uint(1))
        self.emit('%%%s = firrtl.asClock %%%s : (%s) -> %s' % (name, g.name, tstr(g.ty), tstr(CLOCK)))
        return name

    def known_bit(self, maxdep, const=0.25, avoid=(), note=None):
        """A known one-bit value that changes from cycle to cycle, a bit of
        an input; or sometimes the constant 1. The bit is none of `avoid`
        ((input, bit) pairs) where the inputs have another, and is added to
        `note`."""
        cands = [v for v in self.inputs if is_int(v.ty) and width(v.ty) >= 1 and v.name not in ('rst', 'init')]
        free = lambda v: [b for b in range(width(v.ty)) if (v.name, b) not in avoid]
        if avoid and any(free(v) for v in cands):
            cands = [v for v in cands if free(v)]
        if not cands or self.chance(const):
            return self.const(uint(1), 1)
        v = self.pick(cands)
        bits = free(v) or list(range(width(v.ty)))
        b = 0 if strip(v.ty) == uint(1) else self.pick(bits)
        if note is not None:
            note.add((v.name, b))
        if strip(v.ty) == uint(1):
            return v
        # Some bit of it, so that enables and addresses differ.
        return self.op1('bits', v, uint(1), ' %d to %d' % (b, b))

    # -- declarations -------------------------------------------------------
    def next_rank(self):
        self.rank += 1
        return self.rank

    def add_leaves(self, root, ty, dep, rank=None, sink_if=None, readable=True,
                   regs=None, known=False, sink_known=None, observed=False):
        """Registers the leaves of a declared value as readable and/or sinks.
        `known` (a flag, or a function of the leaf's path) marks the readable
        leaves known, `sink_known` (by default `known`) the sinks."""
        known_at = known if callable(known) else (lambda path: known)
        if sink_known is None:
            sink_known = known_at
        elif not callable(sink_known):
            sink_known = (lambda flag: lambda path: flag)(sink_known)
        for path, lt, flip in leaves(ty):
            name = self.access(root, path, ty) if path else root
            if lt[0] == 'clock':
                if sink_if is not None and sink_if(flip):
                    self.sinks.append(Sink(name, lt, rank, clock=True))
                continue
            if lt[0] == 'asyncreset':
                continue
            if sink_if is not None and sink_if(flip):
                s = Sink(name, lt, rank)
                s.known = sink_known(path)
                s.observed = observed
                s.root, s.path = root, path
                self.sinks.append(s)
                if regs is not None:
                    regs.append(s)
                if readable:
                    self.add(Val(name, lt, dep, known_at(path)))
            else:
                self.add(Val(name, lt, dep, known_at(path)))

    def decl_wire(self):
        r = self.next_rank()
        name = self.fresh('w')
        roll = self.rng.random()
        if roll < 0.25:
            ty = self.rand_agg()
        elif roll < 0.4:
            ty = ('alias', self.pick(['A', 'B']), self.rand_ground(6))
        elif roll < 0.5:
            inner = self.rand_ground(4)
            ty = ('bundle', (('a', False, uint(1)),
                             ('b', False, ('alias', 'E', inner))))
        else:
            ty = self.rand_ground()
        if roll >= 0.5 and self.chance(0.2):
            self.emit('%%%s, %%%s_ref = firrtl.wire forceable : %s, %s' %
                      (name, name, tstr(ty), tstr(('rwprobe', ty))))
            self.forceable.append((Val(name + '_ref', ('rwprobe', ty), -1), ty))
        elif self.chance(0.1) and ty[0] != 'alias' and is_int(ty):
            self.emit('%%%s = firrtl.wire sym @%s : %s' % (name, name, tstr(ty)))
            p = self.fresh('rw')
            self.emit('%%%s = firrtl.ref.rwprobe <@%s::@%s> : %s' %
                      (p, self.name, name, tstr(('rwprobe', ty))))
            self.forceable.append((Val(p, ('rwprobe', ty), -1), ty))
        else:
            self.emit('%%%s = firrtl.wire : %s' % (name, tstr(ty)))
        if strip(ty)[0] in ('bundle', 'vector'):
            self.aggsinks.append((name, ty, r))
            if strip(ty)[0] == 'vector' and is_int(strip(ty)[1]):
                self.vectors.append((name, ty, r))
        elif ty[0] != 'alias':
            self.force_targets.append(Val(name, ty, r))
        before = len(self.scopes[-1])
        # Most wires are known: driven by known values under known conditions.
        observed = self.chance(0.5)
        self.add_leaves(name, ty, r, rank=r, sink_if=lambda f: True,
                        known=self.chance(0.85), observed=observed)
        if observed:
            # What its when blocks and muxes drive shows at an output;
            # the other wires stay for the folds of unread wires.
            self.observe += [('w', v) for v in self.scopes[-1][before:]]

    def decl_reg(self):
        name = self.fresh('r')
        reset = None
        clk = self.clock_for()
        if self.chance(0.85) and (self.resets or self.arst):
            ty = self.rand_ground()
            use_async = self.arst is not None and (not self.resets or self.chance(0.4))
            if use_async:
                rsig, rtype = self.arst, ASYNC
                rv = self.const(ty)
            else:
                rv_sig = self.pick(self.resets)
                rsig, rtype = rv_sig.name, rv_sig.ty
                cands = self.prefer_known(self.pool(lambda v: v.dep < 0 and v.ty == ty))
                rv = self.pick(cands) if cands and self.chance(0.4) else self.const(ty)
            forceable = self.chance(0.08)
            if forceable:
                self.emit('%%%s, %%%s_ref = firrtl.regreset %%%s, %%%s, %%%s forceable : %s, %s, %s, %s, %s' % (
                    name, name, clk, rsig, rv.name, tstr(CLOCK), tstr(rtype), tstr(ty),
                    tstr(ty), tstr(('rwprobe', ty))))
                self.forceable.append((Val(name + '_ref', ('rwprobe', ty), -1), ty))
            else:
                self.emit('%%%s = firrtl.regreset %%%s, %%%s, %%%s : %s, %s, %s, %s' % (
                    name, clk, rsig, rv.name, tstr(CLOCK), tstr(rtype), tstr(ty), tstr(ty)))
            reset = rv
            if self.chance(0.3):  # a forced register shows nothing of its own
                self.force_targets.append(Val(name, ty, -1))
        else:
            ty = self.rand_agg() if self.chance(0.3) else self.rand_ground()
            self.emit('%%%s = firrtl.reg %%%s : %s, %s' % (name, clk, tstr(CLOCK), tstr(ty)))
        leafs = []
        # Most registers that tick are known: driven at the top level, by
        # known values, also under when blocks.
        known = self.ticks and (reset is None or reset.known) and self.chance(0.9)
        self.add_leaves(name, ty, -1, rank=INF, sink_if=lambda f: True, regs=leafs,
                        known=known, observed=True)
        self.regs.append((leafs, reset))
        self.observe += [('r', Val(l.name, l.ty, -1, known)) for l in leafs]
        if strip(ty)[0] == 'vector' and is_int(strip(ty)[1]):
            self.vectors.append((name, ty, -1))

    def decl_mem(self):
        r = self.next_rank()
        name = self.fresh('m')
        depth = self.pick([1, 1, 2, 3, 4, 8])
        abits = max(1, (depth - 1).bit_length())
        dt = self.rand_ground(8, allow_zero=False) if self.chance(0.8) else self.rand_agg()
        mt = mask_type(dt)
        if is_int(dt) and width(dt) >= 2 and self.chance(0.3):
            # A mask of several bits, each enabling a slice of the data.
            mt = uint(self.pick([m for m in range(2, width(dt) + 1) if width(dt) % m == 0]))
        kinds = []
        for _ in range(self.rng.randint(1, 3)):
            kinds.append(self.pick(['r', 'w', 'rw']))
        # An observable memory is written where it is read, at known
        # addresses and enables.
        orderly = self.chance(0.98)
        if orderly and not any(k != 'r' for k in kinds):
            kinds.append(self.pick(['w', 'rw']))
        if orderly and not any(k != 'w' for k in kinds):
            kinds.append('r')
        names = []
        types = []
        for i, k in enumerate(kinds):
            names.append('%s%d' % (k, i))
            if k == 'r':
                types.append(('bundle', (('addr', False, uint(abits)), ('en', False, uint(1)),
                                         ('clk', False, CLOCK), ('data', True, dt))))
            elif k == 'w':
                types.append(('bundle', (('addr', False, uint(abits)), ('en', False, uint(1)),
                                         ('clk', False, CLOCK), ('data', False, dt),
                                         ('mask', False, mt))))
            else:
                types.append(('bundle', (('addr', False, uint(abits)), ('en', False, uint(1)),
                                         ('clk', False, CLOCK), ('rdata', True, dt),
                                         ('wmode', False, uint(1)), ('wdata', False, dt),
                                         ('wmask', False, mt))))
        ruw = self.pick(['Undefined', 'Old', 'Old', 'New', 'New'])
        if 'latency' in self.features:
            lat = self.pick([0, 1, 1, 2, 3])
            wlat = self.pick([1, 1, 1, 2, 3])
        else:
            lat, wlat = self.pick([0, 1]), 1
        # A plain depth-1 memory: read at once, its fields driven only at the
        # top level and nothing else reading them, as a register would be.
        plain = depth == 1 and self.chance(0.5)
        if plain:
            lat, wlat = 0, 1
        first_sink = len(self.sinks)
        results = ['%s_%s' % (name, n) for n in names]
        self.emit('%s = firrtl.mem %s {depth = %d : i64, name = "%s", portNames = [%s], '
                  'readLatency = %d : i32, writeLatency = %d : i32} : %s' % (
                      ', '.join('%' + x for x in results), ruw, depth, name,
                      ', '.join('"%s"' % n for n in names), lat, wlat,
                      ', '.join(tstr(t) for t in types)))
        read_side = ('addr', 'en', 'wmode')
        # The mode, the address of the first write (which some reads use) and
        # the input bits that gate the reading ports' clocks and that enable
        # the writes.
        shared = {'ruw': ruw, 'rbits': set(), 'wbits': set()}
        writers = 0
        for res, k, t in zip(results, kinds, types):
            if k != 'r':
                # Two writes to one word at once are undefined: the other
                # writers are enabled where the first is not.
                addr_role = 'shared' if writers == 0 else 'second'
                writers += 1
            else:
                addr_role = self.pick(['shared', 'shared', 'shared', 'delayed', 'delayed', 'own'])
            for fname, flip, ft in t[1]:
                fval = self.access(res, (('f', fname),), t)
                if flip:
                    # Read data; sometimes left unread (an unused port).
                    # Read data is always observed; as an operand it is
                    # unknown until its word is written, and that spreads.
                    if self.chance(0.2 if orderly else 0.85):
                        self.add_leaves(fval, ft, r)
                    if orderly or self.chance(0.85):
                        for path, lt, _ in leaves(ft):
                            self.observe.append(('m', Val(self.access(fval, path, ft) if path else fval, lt, r)))
                    continue
                if ft[0] == 'clock':
                    sink = Sink(fval, ft, INF, clock=True)
                    # The sweeping writer is on the counter's clock: on
                    # another it would leave words unwritten.
                    sink.own_clock = not (orderly and k != 'r' and addr_role == 'shared')
                    if ruw == 'Undefined' and k != 'w':
                        # A read whose clock rises with a write to its word
                        # is unknown: its gate is no bit that enables one.
                        sink.gates = (shared['wbits'], shared['rbits'])
                    self.sinks.append(sink)
                    continue
                # Addresses and enables rank with the memory, so that a node of
                # one (a read of a sink) reads at the memory's rank.
                rank = r if fname in read_side else INF
                for path, lt, _ in leaves(ft):
                    lname = self.access(fval, path, ft) if path else fval
                    sink = Sink(lname, lt, rank)
                    self.sinks.append(sink)
                    if orderly and fname in ('addr', 'en', 'wmode', 'mask', 'wmask'):
                        sink.conditional = False
                        self.preset[lname] = self.mem_preset(fname, k, addr_role, depth, abits, r, shared)
                    elif orderly and fname in ('data', 'wdata') and self.chance(0.97):
                        # Known data, of the inputs; under a when it may be
                        # anything.
                        self.preset[lname] = self.known_data
                    if fname == 'addr' and not plain and self.chance(0.12):
                        # A node of a sink-flow value, read later.
                        n = self.fresh('n')
                        self.emit('%%%s = firrtl.node %%%s : %s' % (n, lname, tstr(lt)))
                        self.add(Val(n, lt, r))
        if plain:
            for sink in self.sinks[first_sink:]:
                sink.conditional = False
        # Depth-1 feedback shapes: write data driven by read data.
        if depth == 1:
            rdata = [self.access(res, (('f', 'data' if k == 'r' else 'rdata'),), t)
                     for res, k, t in zip(results, kinds, types) if k != 'w']
            for res, k, t in zip(results, kinds, types):
                # Data that only ever holds itself stays unknown: rarer in an
                # orderly memory.
                if k == 'r' or not rdata or not is_int(dt) or not self.chance(0.05 if orderly else 0.6):
                    continue
                field = 'data' if k == 'w' else 'wdata'
                dst = self.access(res, (('f', field),), t)
                self.feedback.append((dst, self.pick(rdata), dt))
                if k == 'w' and width(dt) >= 1 and self.chance(0.5) and not orderly:
                    en = self.access(res, (('f', 'en'),), t)
                    src = self.pick(rdata)
                    self.feedback.append((en, src, dt))

    def known_data(self, sink):
        ins = [v for v in self.inputs if is_int(v.ty) and width(v.ty) >= 1 and
               v.name not in ('rst', 'init')]
        if not ins:
            return self.const(strip(sink.ty))
        return self.coerce(self.pick(ins), strip(sink.ty))

    def warmup(self, depth, abits):
        """(warm, address): a counter reset to 0 that counts to `depth` and
        stops; `warm` is 1 while it counts and `address` is its value. None
        without a reset."""
        if self.init:
            # Reset at power-on only: a later reset would start the sweep
            # again, and resets come too often for a long one to end. Its
            # reset is asynchronous, so that the kind of it shows in cycle 0.
            a = self.op1('asAsyncReset', Val('init', uint(1), -1, True), ASYNC)
            rsig, rtype = a.name, ASYNC
        elif self.resets and self.resets[0].name == 'rst':
            rsig, rtype = 'rst', uint(1)
        elif self.arst:
            rsig, rtype = self.arst, ASYNC
        else:
            return None
        cw = depth.bit_length()
        ct = uint(cw)
        zero = self.const(ct, 0)
        cnt = self.fresh('r')
        self.emit('%%%s = firrtl.regreset %%%s, %%%s, %%%s : %s, %s, %s, %s' % (
            cnt, self.clk, rsig, zero.name, tstr(CLOCK), tstr(rtype), tstr(ct), tstr(ct)))
        c = Val(cnt, ct, -1)
        warm = self.op2('lt', c, self.const(ct, depth), uint(1))
        inc = self.op2('add', c, self.const(ct, 1), uint(cw + 1))
        inc = self.op1('bits', inc, ct, ' %d to 0' % (cw - 1))
        nxt = self.fresh('e')
        self.emit('%%%s = firrtl.mux(%%%s, %%%s, %%%s) : (%s, %s, %s) -> %s' % (
            nxt, warm.name, inc.name, cnt, tstr(uint(1)), tstr(ct), tstr(ct), tstr(ct)))
        self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (cnt, nxt, tstr(ct), tstr(ct)))
        # Its value in a reset cycle shows the kind of its reset.
        self.observe.append(('r', c))
        return warm, self.coerce(c, uint(abits))

    def mem_preset(self, fname, kind, addr_role, depth, abits, r, shared):
        """How an orderly memory's control field is driven: known enables,
        masks mostly on, and in-range addresses that the reads share with
        the writes, in the same cycle or the next."""
        def in_range(maxdep):
            # Of the inputs, which are known: a write to an unknown address
            # makes every word unknown. Few words, so that reads find them
            # written.
            ins = [v for v in self.inputs if is_int(v.ty) and width(v.ty) >= 1 and v.name not in ('rst', 'init')]
            if ins:
                v = self.pick(ins)
                if self.chance(0.7):  # the words 0 and 1
                    v = self.coerce(v, uint(1))
                v = self.coerce(v, uint(abits))
            else:
                v = self.const(uint(abits), self.rng.randrange(depth))
            if depth < (1 << abits):
                d = self.const(uint(abits), depth)
                v = self.op2('rem', v, d, uint(abits))
            return v

        def swept(v, t, on=None):
            # The first writer sweeps every word once after a reset, with
            # its enable and all mask bits on, so that reads find the words
            # written; the reads share its address.
            if 'warm' not in shared:
                shared['warm'] = self.warmup(depth, abits)
            if shared['warm'] is None:
                return v
            warm, sweep = shared['warm']
            if on == 'sweep':
                on = sweep
            elif on is None:
                on = self.const(t, (1 << width(t)) - 1)
            v = self.coerce(v, t)
            name = self.fresh('e')
            self.emit('%%%s = firrtl.mux(%%%s, %%%s, %%%s) : (%s, %s, %s) -> %s' % (
                name, warm.name, on.name, v.name, tstr(warm.ty), tstr(on.ty), tstr(v.ty), tstr(t)))
            return Val(name, t, max(v.dep, on.dep))

        def write_bit(const, later=False):
            # A write enable of undefined mode avoids the bits that gate the
            # reads' clocks (see decl_mem); a later writer's avoids the bits
            # of the earlier writers, so that it writes at some of the edges
            # they leave free.
            avoid = set(shared['rbits']) if shared['ruw'] == 'Undefined' else set()
            if later:
                avoid |= shared['wbits']
            return self.known_bit(r, const=const, avoid=avoid, note=shared['wbits'])

        def drive(sink):
            v = plain_drive(sink)
            if addr_role == 'shared' and kind != 'r' and fname in ('mask', 'wmask'):
                v = swept(v, strip(sink.ty))
            return v

        def plain_drive(sink):
            if fname == 'addr':
                if addr_role == 'own':
                    return in_range(r)
                if addr_role == 'second' and 'a' not in shared:
                    return in_range(r)
                if 'a' not in shared:
                    shared['a'] = in_range(r)
                    if self.chance(0.9):
                        shared['a'] = swept(shared['a'], uint(abits), 'sweep')
                if addr_role == 'delayed':
                    reg = self.fresh('r')
                    self.emit('%%%s = firrtl.reg %%%s : %s, %s' % (reg, self.clk, tstr(CLOCK), tstr(uint(abits))))
                    self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (
                        reg, shared['a'].name, tstr(uint(abits)), tstr(shared['a'].ty)))
                    self.observe.append(('r', Val(reg, uint(abits), -1)))
                    return Val(reg, uint(abits), -1)
                return shared['a']
            if fname == 'en':
                if kind == 'r':
                    # A disabled read reads unknown data: mostly on.
                    return self.known_bit(r) if self.chance(0.05) else self.const(uint(1), 1)
                if addr_role == 'second' and 'wact' in shared:
                    if kind == 'w':
                        # Not at every edge the earlier writers leave free:
                        # a writer after it would never write, and on an
                        # undefined-mode memory a read beside it would
                        # always be unknown.
                        b = self.op1('not', shared['wact'], uint(1))
                        b = self.op2('and', b, write_bit(0, later=True), uint(1))
                        shared['wact'] = self.op2('or', shared['wact'], b, uint(1))
                        return b
                    shared['en2'] = self.known_bit(r, const=0.6)  # its wmode keeps it off
                    return shared['en2']
                # A write under a read of undefined mode makes the read
                # unknown: such a memory writes in some cycles only.
                # A read in flight while its word is written is unknown too:
                # a writer mostly writes in a quarter of the cycles.
                const = 0 if shared['ruw'] == 'Undefined' else 0.6 if kind == 'rw' else 0.1
                b = write_bit(const)
                if kind == 'w' and self.chance(0.6):
                    b = self.op2('and', b, write_bit(0), uint(1))
                b = swept(b, uint(1))
                guard = (Val('init', uint(1), -1, True) if self.init else
                         self.resets[0] if self.resets and self.resets[0].name == 'rst' else None)
                if shared['warm'] is not None and guard is not None:
                    # The counter is unknown until the first reset: no
                    # write while it is asserted.
                    nr = self.op1('not', guard, uint(1))
                    b = self.op2('and', b, nr, uint(1))
                shared['en'] = b
                if kind == 'w':
                    shared['wact'] = b
                return b
            if fname == 'wmode':
                # Mostly reading: a read-write port reads unknown data in
                # the cycle after a write.
                later = addr_role == 'second' and 'wact' in shared
                b = self.op2('and', write_bit(0, later), write_bit(0, later), uint(1))
                if self.chance(0.4):
                    b = self.op2('and', b, write_bit(0, later), uint(1))
                if later:
                    # A later writer writes where no earlier one does.
                    b = self.op2('and', b, self.op1('not', shared['wact'], uint(1)), uint(1))
                    if 'en2' in shared:
                        act = self.op2('and', shared.pop('en2'), b, uint(1))
                        shared['wact'] = self.op2('or', shared['wact'], act, uint(1))
                    return b
                if addr_role == 'shared':
                    b = swept(b, uint(1))
                    shared['wact'] = self.op2('and', shared['en'], b, uint(1))
                return b
            # A mask: mostly all on; of the inputs that toggle otherwise (a
            # reset is mostly 0, and would mask every write).
            t = strip(sink.ty)
            cands = [v for v in self.inputs if is_int(v.ty) and width(v.ty) >= width(t) and
                     v.name not in ('rst', 'init')]
            if not cands or self.chance(0.75):
                return self.const(t, (1 << width(t)) - 1)
            return self.coerce(self.pick(cands), t)
        return drive


    def decl_instance(self, sub=None):
        if not self.submodules:
            return
        if sub is None:
            sub = self.pick(self.submodules)
        self.instantiated.add(sub.name)
        r = self.next_rank()
        name = self.fresh('u')
        results = ['%s_%s' % (name, p[1]) for p in sub.ports]
        self.emit('%s = firrtl.instance %s @%s(%s)' % (
            ', '.join('%' + x for x in results), name, sub.name,
            ', '.join('%s %s: %s' % (d, n, tstr(t)) for d, n, t in sub.ports)))
        rst = [v for v in self.resets if v.name == 'rst']
        # Mostly an instance of known inputs, whose known outputs are known.
        inputs_known = self.chance(0.95)
        for res, (d, n, t) in zip(results, sub.ports):
            out_known = lambda path, n=n: inputs_known and (n, path) in sub.known_out
            if t[0] == 'probe':
                v = self.fresh('e')
                self.emit('%%%s = firrtl.ref.resolve %%%s : %s' % (v, res, tstr(t)))
                self.add(Val(v, t[1], r))
                self.observe.append(('u', Val(v, t[1], r)))
                continue
            if t[0] == 'clock':
                self.sinks.append(Sink(res, t, INF, clock=True))
                continue
            if t[0] == 'asyncreset':
                self.async_sinks.append(res)
                continue
            before = len(self.scopes[-1])
            first_sink = len(self.sinks)
            if d == 'in':
                self.add_leaves(res, t, r, rank=r, sink_if=lambda f: not f, readable=False,
                                known=out_known, sink_known=inputs_known)
                if n == 'rst' and rst:
                    # The instance is reset with its parent.
                    self.preset[res] = lambda sink: rst[0]
                if n == 'init' and self.init:
                    self.preset[res] = lambda sink: Val('init', uint(1), -1, True)
            else:
                self.add_leaves(res, t, r, rank=r, sink_if=lambda f: f, readable=False,
                                known=out_known, sink_known=inputs_known)
            for sink in self.sinks[first_sink:]:
                # Mostly known inputs, so that the outputs are known too.
                if sink.name not in self.preset and not sink.clock and self.chance(0.6):
                    self.preset[sink.name] = self.known_data
            self.observe += [('u', v) for v in self.scopes[-1][before:]]

    # -- statements ---------------------------------------------------------
    def connect(self, s, v):
        self.used.add(v.name)
        self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (s.name, v.name, tstr(s.ty), tstr(v.ty)))

    def drive(self, s, maxdep=None, conn=None, lively=False):
        """Connects sink `s` (under a when if `maxdep` is given); a known sink
        gets a known value, and with `lively` one that mostly changes from
        cycle to cycle, so that the state it drives shows its clock and
        reset."""
        if s.clock:
            # A memory port on a constant clock would never move.
            avoid, note = s.gates
            clk = self.clock_for(constant=False, avoid=avoid, note=note) if s.own_clock else self.clk
            self.emit('firrtl.matchingconnect %%%s, %%%s : %s' % (s.name, clk, tstr(CLOCK)))
            return
        if s.name in self.preset and maxdep is None:
            v = self.preset[s.name](s)
            v = self.coerce(v, s.ty) if strip(v.ty) != strip(s.ty) else v
            self.used.add(v.name)
            self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (s.name, v.name, tstr(s.ty), tstr(v.ty)))
            return
        limit = s.rank if maxdep is None else min(s.rank, maxdep)
        # An invalid register would stay unknown for good.
        if self.chance(0.05) and s.rank != INF and not s.known:
            inv = self.fresh('inv')
            self.emit('%%%s = firrtl.invalidvalue : %s' % (inv, tstr(strip(s.ty))))
            self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' %
                      (s.name, inv, tstr(s.ty), tstr(strip(s.ty))))
            return
        # A narrower source of the same kind through the extending connect.
        cands = [v for v in self.readable(limit)
                 if kind(v.ty) == kind(s.ty) and width(v.ty) < width(s.ty) and
                 (v.known or not s.known)]
        if cands and self.chance(0.15) and not lively:
            v = self.pick(cands)
            self.used.add(v.name)
            self.emit('firrtl.connect %%%s, %%%s : %s, %s' % (s.name, v.name, tstr(s.ty), tstr(v.ty)))
            return
        # A register that holds itself shows nothing of its clock or reset.
        v = self.source(s.ty, limit, known=s.known, avoid=s.name if s.rank == INF else None)
        if lively and self.chance(0.7):
            # In some cycles a value of the inputs.
            t = strip(s.ty)
            v, d, sel = self.coerce(v, t), self.known_data(s), self.known_bit(0, const=0)
            name = self.fresh('e')
            self.emit('%%%s = firrtl.mux(%%%s, %%%s, %%%s) : (%s, %s, %s) -> %s' % (
                name, sel.name, v.name, d.name, tstr(sel.ty), tstr(v.ty), tstr(d.ty), tstr(t)))
            v = Val(name, t, max(v.dep, d.dep), True)
        self.used.add(v.name)
        self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (s.name, v.name, tstr(s.ty), tstr(v.ty)))

    def gen_when(self, depth, conds_dep, conds_known=True):
        """A when block, mostly of a known condition; the known sinks are
        only driven under known conditions."""
        # Not a reset: its blocks would show in reset cycles only.
        cands = self.prefer_known(self.pool(
            lambda v: strip(v.ty) == uint(1) and v.name not in {r.name for r in self.resets}))
        roll = self.rng.random()
        if roll < 0.65 and roll >= 0.15:
            # A known condition that changes from cycle to cycle, so that
            # both of its blocks show.
            cond = self.known_bit(0, const=0)
            ctype = tstr(cond.ty)
        elif roll < 0.15 or not cands:
            c = self.fresh('c')
            const = self.chance(0.5)
            self.emit('%%%s = firrtl.constant %d : %s' % (
                c, self.rng.randint(0, 1), '!firrtl.const.uint<1>' if const else '!firrtl.uint<1>'))
            cond = Val(c, ('const', uint(1)) if const else uint(1), -1, True)
            ctype = '!firrtl.const.uint<1>' if const else '!firrtl.uint<1>'
        else:
            cond = self.pick(cands)
            ctype = tstr(cond.ty)
        dep = max(conds_dep, cond.dep)
        known = conds_known and cond.known
        self.emit('firrtl.when %%%s : %s {' % (cond.name, ctype))
        self.block(depth + 1, dep, known)
        if self.chance(0.6):
            self.emit('} else {')
            self.block(depth + 1, dep, known)
        self.emit('}')

    def block(self, depth, conds_dep, conds_known=True):
        self.indent += 2
        self.scopes.append([])
        for _ in range(self.rng.randint(1, 4)):
            roll = self.rng.random()
            if roll < 0.25:
                self.add(self.gen_expr())
            elif roll < 0.4 and depth < 3:
                self.gen_when(depth, conds_dep, conds_known)
            else:
                targets = [s for s in self.sinks
                           if s.rank > conds_dep and not s.clock and s.conditional and
                           (conds_known or not s.known)]
                seen = [s for s in targets if s.observed]
                if seen and self.chance(0.95):
                    # Mostly a sink that shows at an output.
                    targets = seen
                fresh = [s for s in targets if s.name not in self.cond_driven]
                if fresh and self.chance(0.9):
                    # Mostly one that no earlier when drives: a later when
                    # that drives it in both blocks hides the earlier one.
                    targets = fresh
                if targets:
                    s = self.pick(targets)
                    self.cond_driven.add(s.name)
                    if s.known and s.name not in self.preset and self.chance(0.4):
                        # A value of the inputs, which changes from cycle
                        # to cycle: it mostly differs from what the sink
                        # holds outside the block.
                        self.connect(s, self.known_data(s))
                    else:
                        self.drive(s)
        self.scopes.pop()
        self.indent -= 2

    # -- module -------------------------------------------------------------
    def make_ports(self, is_sub):
        ports = [('in', 'clk', CLOCK)]
        if 'clocks' in self.features and not is_sub and self.chance(0.4):
            ports.append(('in', 'clk2', CLOCK))
        # A module has the reset and `init` of its submodules, which it
        # drives them with: a submodule of another `init` may never sweep
        # its memories.
        if self.chance(0.9) or self.sub_input('rst'):
            ports.append(('in', 'rst', uint(1)))
        if self.chance(0.9) or self.sub_input('init'):
            ports.append(('in', 'init', uint(1)))
        if self.chance(0.4):
            ports.append(('in', 'arst', ASYNC))
        for i in range(self.rng.randint(2, 5 if not is_sub else 3)):
            roll = self.rng.random()
            if roll < 0.7:
                t = self.rand_ground()
            elif roll < 0.8:
                t = ('alias', 'A', self.rand_ground(6))
            elif roll < 0.9:
                t = ('bundle', (('a', False, self.rand_ground(4)), ('b', True, self.rand_ground(4))))
            else:
                t = self.rand_agg()
            ports.append(('in', 'i%d' % i, t))
        bits = input_bits(ports)
        if bits < MIN_INPUT_BITS:
            # Enables, gates and conditions are bits of the inputs: with few
            # of them every enable is the same bit, and the later writers of
            # a memory never write.
            ports.append(('in', 'i%d' % (i + 1), uint(MIN_INPUT_BITS - bits)))
        for i in range(self.rng.randint(2, 4)):
            roll = self.rng.random()
            if roll < 0.7:
                t = self.rand_ground()
            elif roll < 0.85:
                t = ('bundle', (('a', False, self.rand_ground(4)), ('b', True, self.rand_ground(4))))
            else:
                t = self.rand_agg()
            ports.append(('out', 'o%d' % i, t))
        if is_sub and self.chance(0.4):
            ports.append(('out', 'pr', ('probe', self.rand_ground(5, allow_zero=False))))
        return ports

    def sub_input(self, name):
        return any(d == 'in' and n == name for sub in self.submodules for d, n, _ in sub.ports)

    def generate(self, is_sub):
        self.feedback = []
        self.async_sinks = []
        self.ports = self.make_ports(is_sub)
        body_start = len(self.lines)
        for d, n, t in self.ports:
            if t[0] == 'clock':
                if n == 'clk':
                    self.clk = n
                else:
                    self.clk2 = n
            elif t[0] == 'asyncreset':
                self.arst = n
            elif t[0] == 'probe':
                pass
            elif d == 'in':
                if n == 'rst':
                    self.resets.append(Val(n, t, -1, True))
                if n == 'init':
                    # Not an operand: it is 0 after cycle 1, and a when or
                    # mux of it shows one of its blocks in two cycles only.
                    self.init = True
                    continue
                if strip(t)[0] == 'vector' and is_int(strip(t)[1]):
                    self.vectors.append((n, t, -1))
                self.add_leaves(n, t, -1, rank=INF, sink_if=lambda f: f, readable=False,
                                known=True, sink_known=self.chance(0.95), observed=True)
            else:
                self.add_leaves(n, t, -1, rank=INF, sink_if=lambda f: not f, readable=False,
                                known=True, sink_known=self.chance(0.95), observed=True)
        # The output leaves that are known while the inputs are.
        self.known_out = {(s.root, s.path) for s in self.sinks if s.known}
        # Inputs are what forces drive and what their predicates read: a
        # force source that read its target would make a loop.
        self.inputs = self.pool()
        for v in self.pool():
            if strip(v.ty) == uint(1) and v.name not in ('rst', 'init') and self.chance(0.3):
                self.resets.append(v)
        # A reset of logic: asserted in the first cycle with `rst`, and then
        # more often, so that synchronous and asynchronous resets differ.
        bits = [v for v in self.inputs if is_int(v.ty) and width(v.ty) >= 1 and v.name not in ('rst', 'init')]
        if self.resets and self.resets[0].name == 'rst' and bits and self.chance(0.7):
            # In about a quarter of the cycles: a register reset in every
            # other cycle would mostly hold its reset value already.
            b = self.op2('and', self.known_bit(0, const=0), self.known_bit(0, const=0), uint(1))
            self.resets += [self.op2('or', self.resets[0], b, uint(1))] * 2
        # Declarations and expressions.
        for _ in range(self.size):
            roll = self.rng.random()
            if roll < 0.35:
                self.add(self.gen_expr())
            elif roll < 0.55:
                self.decl_wire()
            elif roll < 0.72:
                self.decl_reg()
            elif roll < 0.84:
                self.decl_mem()
            elif roll < 0.92 and self.submodules:
                self.decl_instance()
            else:
                self.add(self.gen_expr())
        # Every submodule is instantiated.
        for sub in self.submodules:
            if sub.name not in self.instantiated:
                self.decl_instance(sub)
        for n in self.async_sinks:
            if self.arst:
                self.emit('firrtl.matchingconnect %%%s, %%%s : %s' % (n, self.arst, tstr(ASYNC)))
            else:
                rst = [v for v in self.resets if v.name == 'rst']
                v = rst[0] if rst and self.chance(0.8) else self.source(uint(1), 0, known=True)
                a = self.op1('asAsyncReset', v, ASYNC)
                self.emit('firrtl.matchingconnect %%%s, %%%s : %s' % (n, a.name, tstr(ASYNC)))
        # Defaults: every sink is driven or invalidated before any when block.
        for name, ty, r in self.aggsinks:
            if self.chance(0.3):
                inv = self.fresh('inv')
                self.emit('%%%s = firrtl.invalidvalue : %s' % (inv, tstr(passive(ty))))
                self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' %
                          (name, inv, tstr(ty), tstr(passive(ty))))
        # Feedback destinations are driven once, by their read data.
        skip = {s.name for leafs, _ in self.regs for s in leafs}
        skip.update(dst for dst, _, _ in self.feedback)
        for s in list(self.sinks):
            if s.name in skip:
                continue
            self.drive(s)
        for dst, src, dt in self.feedback:
            sink = [s for s in self.sinks if s.name == dst][0]
            if self.chance(0.4):  # through a node, which folds away
                n = self.fresh('n')
                self.emit('%%%s = firrtl.node %%%s : %s' % (n, src, tstr(dt)))
                src = n
            v = self.coerce(Val(src, dt, 0), sink.ty)
            self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' %
                      (dst, v.name, tstr(sink.ty), tstr(v.ty)))
        for leafs, reset in self.regs:
            for s in leafs:
                roll = self.rng.random()
                # A register that holds itself, holds its reset value or is
                # never driven shows little of its clock and reset (without
                # a reset it stays unknown): mostly it is driven.
                if (roll < 0.3 or roll >= 0.85) and (s.known or self.chance(0.85)):
                    roll = 0.5
                if roll < 0.15:
                    self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' %
                              (s.name, s.name, tstr(s.ty), tstr(s.ty)))
                elif roll < 0.3 and reset is not None:
                    self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' %
                              (s.name, reset.name, tstr(s.ty), tstr(reset.ty)))
                elif roll < 0.85:
                    self.drive(s, lively=s.known)
        # Conditional connects.
        for _ in range(self.rng.randint(0, 3)):
            self.gen_when(0, -1)
        self.gen_forces()
        self.observe_state()
        if is_sub:
            for d, n, t in self.ports:
                if t[0] == 'probe':
                    v = self.source(t[1], INF)
                    if v.ty != t[1]:  # an alias of the probed type
                        v = self.op1('pad', v, t[1], ', %d' % width(t[1]))
                    p = self.fresh('p')
                    self.emit('%%%s = firrtl.ref.send %%%s : %s' % (p, v.name, tstr(v.ty)))
                    self.emit('firrtl.ref.define %%%s, %%%s : %s' % (n, p, tstr(('probe', v.ty))))
        header = 'firrtl.module %s@%s(%s) {' % (
            '' if self.public else 'private ', self.name,
            ', '.join('%s %%%s: %s' % (d, n, tstr(t)) for d, n, t in self.ports))
        self.lines.insert(body_start, '  ' + header)
        self.lines.append('  }')

    def observe_state(self):
        """An output port per register leaf (qr), memory read data (qm),
        instance output (qu) and leaf of some wires (qw), so that every
        piece of state reaches an output."""
        for i, (what, v) in enumerate(self.observe):
            t = strip(v.ty)
            if not is_int(t) or width(t) == 0:
                continue
            port = 'q%s%d' % (what, i)
            self.ports.append(('out', port, t))
            self.emit('firrtl.matchingconnect %%%s, %%%s : %s, %s' % (port, v.name, tstr(t), tstr(v.ty)))

    def gen_forces(self):
        # A forced declaration shows nothing of what drives it: forces are
        # few.
        if not self.chance(0.25):
            return
        stable = lambda t: [v for v in self.inputs if v.ty == t]
        for v in self.force_targets:
            if not self.chance(0.2):
                continue
            srcs = stable(v.ty)
            src = self.pick(srcs) if srcs and self.chance(0.5) else self.const(v.ty)
            self.emit('firrtl.force %%%s, %%%s : %s, %s' % (v.name, src.name, tstr(v.ty), tstr(v.ty)))
        for ref, ty in self.forceable:
            if not is_int(ty) or ty[0] == 'alias' or not self.chance(0.4):
                continue
            srcs = stable(ty)
            src = self.pick(srcs) if srcs and self.chance(0.5) else self.const(ty)
            preds = [v for v in self.inputs if v.ty == uint(1)]
            roll = self.rng.random()
            if roll < 0.4 and preds:
                pred = self.pick(preds)
                self.emit('firrtl.ref.force %%%s, %%%s, %%%s, %%%s : %s, %s, %s, %s' % (
                    self.clk, pred.name, ref.name, src.name, tstr(CLOCK), tstr(pred.ty),
                    tstr(ref.ty), tstr(ty)))
                if self.chance(0.5):
                    pred = self.pick(preds)
                    self.emit('firrtl.ref.release %%%s, %%%s, %%%s : %s, %s, %s' % (
                        self.clk, pred.name, ref.name, tstr(CLOCK), tstr(pred.ty), tstr(ref.ty)))
            else:
                one = self.const(uint(1), 1)
                self.emit('firrtl.ref.force_initial %%%s, %%%s, %%%s : %s, %s, %s' % (
                    one.name, ref.name, src.name, tstr(one.ty), tstr(ref.ty), tstr(ty)))
                if self.chance(0.2):
                    pred = self.const(uint(1), self.rng.randint(0, 1))
                    self.emit('firrtl.ref.release_initial %%%s, %%%s : %s, %s' % (
                        pred.name, ref.name, tstr(pred.ty), tstr(ref.ty)))


FEATURES = ('clocks', 'subaccess', 'latency')


def generate(seed, size, features=FEATURES):
    rng = random.Random(seed)
    subs = []
    lines = []
    for i in range(rng.choice([0, 0, 1, 1, 2])):
        m = ModuleGen(rng, 'Sub%d' % i, max(2, size // 2), [], False, features)
        m.generate(True)
        subs.append(m)
        lines += m.lines
    top = ModuleGen(rng, 'Top', size, subs, True, features)
    top.generate(False)
    lines += top.lines
    return '\n'.join(['// circuitgen seed %d size %d' % (seed, size),
                      'firrtl.circuit "Top" {'] + lines + ['}', ''])


def parse_features(text):
    """The features named in `text`, or None if one is unknown."""
    if text == 'none':
        return ()
    names = tuple(f for f in text.split(',') if f)
    return names if all(f in FEATURES for f in names) else None


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    which = ap.add_mutually_exclusive_group(required=True)
    which.add_argument('--seed', type=int)
    which.add_argument('--seeds', help='A:B, the half-open range of seeds')
    ap.add_argument('--out-dir')
    ap.add_argument('--size', type=int, default=12)
    ap.add_argument('--features', default=','.join(FEATURES),
                    help='comma-separated, of %s; "none" for none' % ', '.join(FEATURES))
    args = ap.parse_args()
    features = parse_features(args.features)
    if features is None:
        ap.error('--features takes a list of %s, or none' % ', '.join(FEATURES))
    if args.seed is not None:
        sys.stdout.write(generate(args.seed, args.size, features))
        return
    first, sep, last = args.seeds.partition(':')
    if not sep or not first.isdigit() or not last.isdigit() or not args.out_dir:
        ap.error('--seeds takes A:B and needs --out-dir')
    os.makedirs(args.out_dir, exist_ok=True)
    for seed in range(int(first), int(last)):
        with open(os.path.join(args.out_dir, 'seed-%d.mlir' % seed), 'w') as f:
            f.write(generate(seed, args.size, features))


if __name__ == '__main__':
    main()
